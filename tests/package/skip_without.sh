# Sourced by the packaging tests: skip_without TOOL PACKAGE ends the test as
# skipped (exit 77, which CTest reports as "Skipped") with a message naming
# what to install, when TOOL is missing.
skip_without() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "SKIPPED: $1 is not installed (apt-get install $2, or run scripts/install-deps.sh)"
    exit 77
  fi
}
