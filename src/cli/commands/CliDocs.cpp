/*
 * Builds the three kinds of documentation from one table of commands, Commands(), and the global
 * options: the plain help of PrintOverview and PrintCommandHelp, the roff manual page of
 * WriteManPage, and the bash completion script of WriteBashCompletion. The manual page is first
 * assembled in a string stream, with each table text escaped by Roff. Only the finished page goes
 * through WithChineseBreaks, which adds break points between Chinese characters and leaves request
 * lines alone. Characters decodes UTF-8 so that MayBreakBetween can judge pairs of code points.
 * WriteCompletionCase writes one case arm per command, whose variables the fixed shell code around
 * it then reads.
 */
#include "commands/CliDocs.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ZorvanVersion.h"

namespace zorvan::cli {
namespace {

// The options before the command; RunCli reads them.
constexpr ArgumentInfo kGlobalOptions[] = {
    {"--gbk", "", "输出改用程序内部的 GBK 编码（默认为 UTF-8），须写在命令之前", ""},
    {"--help", "", "列出全部命令及其用法", ""},
    {"--version", "", "显示版本号", ""},
};

constexpr std::string_view kSummary = "在终端上输出 Zorvan 起名软件的各项报告";

// A name starting with "--" is an option; any other name is a positional argument.
bool IsOption(const ArgumentInfo& argument) { return argument.name.starts_with("--"); }

// An argument as the help writes it: "--sex 男|女", "YYYY-MM-DD".
std::string ArgumentLabel(const ArgumentInfo& argument) {
  std::string label(argument.name);
  if (!argument.value.empty()) {
    label += ' ';
    label += argument.value;
  }
  return label;
}

void PrintArgument(const ArgumentInfo& argument, std::ostream& out) {
  out << "  " << ArgumentLabel(argument) << "\n      " << argument.text << '\n';
}

// The characters of a UTF-8 text with their code points.
struct Character {
  std::string_view bytes;
  char32_t code;
};
// The length comes from the lead byte: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
// otherwise four. The lead is masked by 0x3F >> (length - 1), which is 0x1F, 0x0F or 0x07. For 午
// (E5 8D 88) the code goes 0x5, then 0x14D, then 0x5348. At the end of the text, substr may give
// fewer bytes than length.
std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view bytes = text.substr(i, length);
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < bytes.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
    }
    characters.push_back({bytes, code});
    i += length;
  }
  return characters;
}

// The whole range from U+3000 up to U+FFEF counts as Chinese, so CJK punctuation such as ， and 。
// counts too and a line may break after it.
bool IsChinese(char32_t code) { return code >= 0x3000 && code < 0xFFF0; }

// Chinese text may wrap before and after any Chinese character, but not
// before closing punctuation nor after opening punctuation.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kOpening = U"（「『“《〈【(\"";
  constexpr std::u32string_view kClosing = U"，。、；：）」』”》〉】！？,.;:)!?";
  const auto blank = [](char32_t c) { return c == ' ' || c == '\n'; };
  // A break needs a Chinese character on one side and no blank on either side. "午，" gets no break
  // before the closing comma, "，午" gets one after it, and "（午" gets none after the opening
  // bracket.
  return (IsChinese(before) || IsChinese(after)) && !blank(before) && !blank(after) &&
         kOpening.find(before) == std::u32string_view::npos &&
         kClosing.find(after) == std::u32string_view::npos;
}

// Text for roff: a backslash and a minus written as escapes, a blank inside
// double quotes unbreakable ("午 12" stays on one line), no line starting with
// a control character.
std::string Roff(std::string_view text) {
  std::string out;
  bool quoted = false;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else if (c == ' ' && quoted) {
      out += "\\ ";
    } else {
      if (c == '"') quoted = !quoted;
      out += c;
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

void WriteManArgument(const ArgumentInfo& argument, std::ostream& out) {
  // Each argument is a tagged paragraph: the name in bold, the value placeholder in italics, and
  // the help text below.
  out << ".TP\n\\fB" << Roff(argument.name) << "\\fR";
  if (!argument.value.empty()) out << " \\fI" << Roff(argument.value) << "\\fR";
  out << '\n' << Roff(argument.text) << '\n';
}

void WriteManCommand(const CommandInfo& command, std::ostream& out) {
  out << ".SS " << Roff(command.name) << '\n'
      << "\\fBzorvan\\-cli " << Roff(command.usage) << "\\fR\n"
      << ".PP\n"
      << Roff(command.summary) << '\n';
  for (const ArgumentInfo& argument : command.arguments) WriteManArgument(argument, out);
  for (const ExampleInfo& example : command.examples) {
    // Examples are set in no-fill mode and indented by four, so the command line appears exactly
    // as typed.
    out << ".PP\n"
        << "示例：" << Roff(example.text) << '\n'
        << ".PP\n.RS 4\n.nf\nzorvan\\-cli " << Roff(example.line) << "\n.fi\n.RE\n";
  }
}

// Words for bash as one single-quoted text, separated by blanks.
std::string ShellWords(const std::vector<std::string_view>& words) {
  // Empty words are skipped, and the size test puts a blank only after a first word. For example,
  // {"--sex", "", "--date"} gives '--sex --date', and no words give ''.
  std::string out = "'";
  for (std::string_view word : words) {
    if (word.empty()) continue;
    if (out.size() > 1) out += ' ';
    out += word;
  }
  out += '\'';
  return out;
}

void WriteCompletionCase(const CommandInfo& command, std::ostream& out) {
  std::vector<std::string_view> options;
  std::vector<std::string_view> valued;
  std::vector<std::string_view> positional;
  std::ostringstream choices;  // the options with fixed values
  for (const ArgumentInfo& argument : command.arguments) {
    if (!IsOption(argument)) {
      // Every positional argument adds an entry, even without choices (written ''), so each array
      // index matches the argument's position. The script indexes the array by the number of
      // positional words before the cursor.
      positional.push_back(argument.choices);
      continue;
    }
    options.push_back(argument.name);
    if (!argument.value.empty()) valued.push_back(argument.name);
    if (!argument.choices.empty()) {
      // An option with fixed choices gets an arm of a case on the previous word; for pillars this
      // is "--sex) choices='男 女' ;;".
      choices << "        " << argument.name << ") choices=" << ShellWords({argument.choices})
              << " ;;\n";
    }
  }
  out << "    " << command.name << ")\n";
  if (!choices.str().empty()) out << "      case $prev in\n" << choices.str() << "      esac\n";
  out << "      options=" << ShellWords(options) << "\n"
      << "      valued=" << ShellWords(valued) << "\n"
      << "      positional=(";
  for (size_t i = 0; i < positional.size(); ++i) {
    out << (i > 0 ? " " : "") << ShellWords({positional[i]});
  }
  out << ")\n      ;;\n";
}

}  // namespace

std::string WithChineseBreaks(std::string_view page) {
  std::string out;
  bool request = true;  // at the start of a line: a request line leaves as it is
  const std::vector<Character> characters = Characters(page);
  for (size_t i = 0; i < characters.size(); ++i) {
    const Character& c = characters[i];
    // At the start of a line, a line beginning with a dot or an apostrophe is copied whole with
    // its newline and gets no break points. request stays true, so the next line is tested the
    // same way.
    if (request && (c.code == '.' || c.code == '\'')) {
      for (; i < characters.size() && characters[i].code != '\n'; ++i) out += characters[i].bytes;
      if (i < characters.size()) out += '\n';
      continue;
    }
    out += c.bytes;
    request = c.code == '\n';
    if (i + 1 < characters.size() && MayBreakBetween(c.code, characters[i + 1].code)) {
      // \: is the roff zero-width break point. With hyphenation off (.nh), these are the only
      // places Chinese text may wrap.
      out += "\\:";
    }
  }
  return out;
}

void PrintOverview(std::ostream& out) {
  out << "zorvan-cli " << kVersion << "：" << kSummary << "。\n\n"
      << "用法：zorvan-cli [--gbk] 命令 [参数...]\n"
      << "      zorvan-cli help 命令      查看一条命令的参数与示例\n"
      << "      zorvan-cli --help | --version\n\n"
      << "全局选项：\n";
  for (const ArgumentInfo& option : kGlobalOptions) PrintArgument(option, out);
  out << "\n命令：\n";
  for (const CommandInfo& command : Commands()) {
    out << "  " << command.usage << "\n      " << command.summary << '\n';
  }
  out << "\n完整的说明与示例：man zorvan-cli\n";
}

void PrintCommandHelp(const CommandInfo& command, std::ostream& out) {
  out << "用法：zorvan-cli " << command.usage << "\n" << command.summary << "\n";
  if (!command.arguments.empty()) out << "\n参数：\n";
  for (const ArgumentInfo& argument : command.arguments) PrintArgument(argument, out);
  if (!command.examples.empty()) out << "\n示例：\n";
  for (const ExampleInfo& example : command.examples) {
    out << "  zorvan-cli " << example.line << "\n      " << example.text << '\n';
  }
}

void WriteManPage(std::ostream& page) {
  std::ostringstream out;
  // The page is collected first so that WithChineseBreaks sees it whole. The fixed texts here
  // carry their own escapes, while texts from the table go through Roff.
  out << ".\\\" The manual page of zorvan-cli, generated from its table of commands.\n"
      << ".TH ZORVAN\\-CLI 1 \"" << kReleaseDate << "\" \"Zorvan " << kVersion
      << "\" \"Zorvan 用户手册\"\n"
      << ".ad l\n.nh\n"
      << ".SH NAME\nzorvan\\-cli \\- " << kSummary << "\n"
      << ".SH SYNOPSIS\n"
      << "\\fBzorvan\\-cli\\fR [\\fB\\-\\-gbk\\fR] \\fI命令\\fR [\\fI参数\\fR ...]\n.br\n"
      << "\\fBzorvan\\-cli help\\fR \\fI命令\\fR\n.br\n"
      << "\\fBzorvan\\-cli\\fR \\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR\n"
      << ".SH DESCRIPTION\n"
      << "\\fBzorvan\\-cli\\fR 是 Zorvan 起名软件的终端版本，与桌面程序 \\fBzorvan\\fR(1) "
         "使用同一套计算与同一批参考数据库：起名、姓名分析、八字、万年历、黄历择日、"
         "周公解梦、号码测算等报告，都可以在终端里得到，便于保存与比对。\n"
      << ".PP\n"
      << "每条命令把结果逐行写到标准输出，默认为 UTF-8 编码；"
         "提示与出错信息写到标准错误。日期一律写作 YYYY\\-MM\\-DD（公历）。"
         "含空格的参数（如时辰 \"午 12\"）须加引号。\n"
      << ".SH OPTIONS\n"
      << "下列选项写在命令之前。\n";
  for (const ArgumentInfo& option : kGlobalOptions) WriteManArgument(option, out);
  out << ".SH COMMANDS\n"
      << "各命令的参数也可用 \\fBzorvan\\-cli help\\fR \\fI命令\\fR 查看。\n";
  for (const CommandInfo& command : Commands()) WriteManCommand(command, out);
  out << ".SH FILES\n"
      << "五个参考数据库 Zorvan.dll、VelFile.dll、VelBirth.dll、dream.dll、Tgcode.dll"
         "（SQLite 文件，只读）先在程序所在的目录里查找，找不到时再到 "
      << Roff(kInstalledDataFromPrograms)
      << " 目录（相对于程序所在目录）里查找。软件包把它们安装在 /usr/share/zorvan。\n"
      << ".SH \"EXIT STATUS\"\n"
      << ".TP\n0\n成功。\n"
      << ".TP\n1\n报告未能生成，例如输入有误或查不到数据；原因写在标准错误上。\n"
      << ".TP\n2\n用法有误：未知的命令或选项、缺少参数、参数取值不合规定。\n"
      << ".SH \"SEE ALSO\"\n"
      << ".BR zorvan (1)\n";
  page << WithChineseBreaks(out.str());
}

void WriteBashCompletion(std::ostream& out) {
  std::vector<std::string_view> names;
  for (const CommandInfo& command : Commands()) names.push_back(command.name);
  names.push_back("help");
  std::vector<std::string_view> globals;
  for (const ArgumentInfo& option : kGlobalOptions) globals.push_back(option.name);

  // The script takes the command to be the first word after the program that does not start with
  // "-", so global options are skipped. This works only while no entry of kGlobalOptions takes a
  // value, which is true of all three.
  out << "# bash completion for zorvan-cli, generated from its table of commands.\n"
      << "_zorvan_cli() {\n"
      << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
      << "  local commands=" << ShellWords(names) << "\n"
      << "  local command='' at=0 i\n"
      << "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      << "    if [[ ${COMP_WORDS[i]} != -* ]]; then\n"
      << "      command=${COMP_WORDS[i]} at=$i\n"
      << "      break\n"
      << "    fi\n"
      << "  done\n"
      << "  COMPREPLY=()\n"
      << "  if [[ -z $command ]]; then\n"
      << "    if [[ $cur == -* ]]; then\n"
      << "      mapfile -t COMPREPLY < <(compgen -W " << ShellWords(globals) << " -- \"$cur\")\n"
      << "    else\n"
      << "      mapfile -t COMPREPLY < <(compgen -W \"$commands\" -- \"$cur\")\n"
      << "    fi\n"
      << "    return\n"
      << "  fi\n"
      << "  local choices='' options='' valued='' positional=()\n"
      << "  case $command in\n"
      << "    help) ((COMP_CWORD == at + 1)) && positional=(\"$commands\") ;;\n";
  for (const CommandInfo& command : Commands()) WriteCompletionCase(command, out);
  // A word that is neither a known command nor help gets no completion.
  out << "    *) return ;;\n"
      << "  esac\n"
      << "  # The value of an option: its fixed choices, or nothing to offer.\n"
      << "  if [[ \" $valued \" == *\" $prev \"* ]]; then\n"
      << "    mapfile -t COMPREPLY < <(compgen -W \"$choices\" -- \"$cur\")\n"
      << "    return\n"
      << "  fi\n"
      << "  if [[ $cur == -* ]]; then\n"
      << "    mapfile -t COMPREPLY < <(compgen -W \"$options\" -- \"$cur\")\n"
      << "    return\n"
      << "  fi\n"
      << "  # The choices of the positional argument the cursor stands at.\n"
      << "  local count=0 skip=0\n"
      << "  for ((i = at + 1; i < COMP_CWORD; i++)); do\n"
      << "    if ((skip)); then\n"
      << "      skip=0\n"
      << "    elif [[ \" $valued \" == *\" ${COMP_WORDS[i]} \"* ]]; then\n"
      << "      skip=1\n"
      << "    elif [[ ${COMP_WORDS[i]} != -* ]]; then\n"
      << "      ((count++))\n"
      << "    fi\n"
      << "  done\n"
      << "  mapfile -t COMPREPLY < <(compgen -W \"${positional[count]}\" -- \"$cur\")\n"
      << "}\n"
      << "complete -F _zorvan_cli zorvan-cli\n";
}

}  // namespace zorvan::cli
