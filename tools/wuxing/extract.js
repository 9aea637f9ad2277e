// Writes ../../data/chars/wuxing.tsv: the element (五行) that cnchar-info gives
// each character of levels 1 and 2 of the 通用规范汉字表 and of our surname list.
// Characters it does not know, or knows without an element, are left out; the
// generator decides those (see data/README.md). Run with `npm ci && npm run extract`
// in this folder; the output is reviewed and committed, so building needs no
// JavaScript.
'use strict';

const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const cnchar = require('cnchar');
cnchar.use(require('cnchar-info'));

const root = path.resolve(__dirname, '..', '..');
const elements = '金木水火土';

function standardCharacters() {
  const text = execFileSync('bzcat', ['/usr/share/unicode/Unihan_OtherMappings.txt.bz2'], {
    maxBuffer: 1 << 28,
  }).toString();
  const numbered = [];
  for (const line of text.split('\n')) {
    const m = line.match(/^U\+([0-9A-F]+)\tkTGH\t(.*)$/);
    if (!m) continue;
    const n = m[2].match(/2013:(\d+)/);
    if (n && Number(n[1]) <= 6500) {
      numbered.push([Number(n[1]), String.fromCodePoint(parseInt(m[1], 16))]);
    }
  }
  numbered.sort((a, b) => a[0] - b[0]);
  return numbered.map(([, c]) => c);
}

function surnameCharacters() {
  const lines = fs.readFileSync(path.join(root, 'data', 'chars', 'surnames.tsv'), 'utf8').split('\n');
  const out = [];
  let header = true;
  for (const line of lines) {
    if (line.startsWith('#') || line.trim() === '') continue;
    if (header) {
      header = false;  // the column name
      continue;
    }
    for (const c of line.trim()) out.push(c);
  }
  return out;
}

const version = require('cnchar-info/package.json').version;
const seen = new Set();
const rows = [];
let missing = 0;
for (const c of [...standardCharacters(), ...surnameCharacters()]) {
  if (seen.has(c)) continue;
  seen.add(c);
  const info = cnchar.info(c);
  const element = info && info[0] ? info[0].fiveElement : '';
  if (element && elements.includes(element)) {
    rows.push(`${c}\t${element}`);
  } else {
    ++missing;
  }
}

const header = [
  `# 字的五行：npm 包 cnchar-info ${version}（MIT 许可）的摘录，由 tools/wuxing/extract.js 生成。`,
  '# 收通用规范汉字表一、二级字与 surnames.tsv 的姓氏用字；cnchar-info 未给五行的字不列，',
  `# 由生成器按规则定（见 data/README.md）。本表 ${rows.length} 字，未收 ${missing} 字。`,
  '# 与本表不同的决定写在 wuhang_exceptions.tsv，各附理由。',
  'zi\twuhang',
];
fs.writeFileSync(path.join(root, 'data', 'chars', 'wuxing.tsv'), [...header, ...rows, ''].join('\n'));
console.log(`${rows.length} characters written, ${missing} without an element`);
