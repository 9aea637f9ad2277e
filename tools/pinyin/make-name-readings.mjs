// Writes data/names/pinyin.tsv and data/names/surname_pinyin.tsv: the reading
// of every character a name may hold, as it is read in a given name, and the
// reading of every surname of our list, as it is read as a surname.
//
//   cd tools/pinyin && npm ci && node make-name-readings.mjs
//
// Readings are pinyin-pro's (pinned in package-lock.json): for a single
// character its common reading; for a surname its surname mode (单 shàn,
// 曾 zēng, 尉迟 yù chí). Where a character is read otherwise in names the
// `inNames` list below decides, one reason each. Characters: the hanzi block
// of GB2312, every character of data/chars/wuxing.tsv (levels 1 and 2 of the
// standard list and the surname characters) and every character of the chosen
// names (data/names/chosen_*.tsv).

import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { pinyin } from 'pinyin-pro';

const here = dirname(fileURLToPath(import.meta.url));
const data = join(here, '..', '..', 'data');

// Readings in given names that differ from the common reading of the character.
const inNames = {
  朝: ['zhāo', '朝阳、朝晖：早晨'],
  裳: ['cháng', '霓裳：衣裳的“裳”单读'],
  茜: ['qiàn', '茜草、茜色'],
  柏: ['bǎi', '松柏'],
  蔚: ['wèi', '蔚蓝、蔚然'],
  莞: ['wǎn', '莞尔'],
  筠: ['yún', '竹筠'],
  澍: ['shù', '时雨'],
};

function rows(file) {
  return readFileSync(file, 'utf8')
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .slice(1)
    .map((line) => line.split('\t'));
}

const isHan = (c) => /\p{Script=Han}/u.test(c);
const chars = new Set();
const gbk = new TextDecoder('gbk');
for (let lead = 0xb0; lead <= 0xf7; ++lead) {
  for (let trail = 0xa1; trail <= 0xfe; ++trail) {
    const c = gbk.decode(Uint8Array.of(lead, trail));
    if (isHan(c)) chars.add(c);
  }
}
for (const [zi] of rows(join(data, 'chars', 'wuxing.tsv'))) for (const c of zi) chars.add(c);
const namesDir = join(data, 'names');
if (existsSync(namesDir)) {
  for (const file of readdirSync(namesDir).filter((f) => /^chosen_.*\.tsv$/.test(f))) {
    for (const [name] of rows(join(namesDir, file))) for (const c of name) if (isHan(c)) chars.add(c);
  }
}

const sorted = [...chars].sort((a, b) => a.codePointAt(0) - b.codePointAt(0));
let out =
  '# 字在名字里的读音（带声调的拼音），由 tools/pinyin/make-name-readings.mjs 生成，勿手改。\n' +
  '# 取 pinyin-pro 3.29.5 给单字的常用读音；名字里另读的字由生成器的 inNames 表决定。\nzi\tpy\n';
for (const c of sorted) {
  const reading = inNames[c] ? inNames[c][0] : pinyin(c, { toneType: 'symbol' });
  // Only readings GBK can write (it lacks ḿ and ǹ, heard in interjections only).
  if (!/^[a-zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüêńň]+$/.test(reading)) continue;
  out += `${c}\t${reading}\n`;
}
writeFileSync(join(namesDir, 'pinyin.tsv'), out);

let sur =
  '# 姓氏的读音（带声调的拼音，复姓两字以空格分开），由 tools/pinyin/make-name-readings.mjs\n' +
  '# 以 pinyin-pro 3.29.5 的姓氏读法生成，勿手改。\nxing\tpy\n';
for (const [xing] of rows(join(data, 'chars', 'surnames.tsv'))) {
  sur += `${xing}\t${pinyin(xing, { toneType: 'symbol', surname: 'all' })}\n`;
}
writeFileSync(join(namesDir, 'surname_pinyin.tsv'), sur);
console.log(`${sorted.length} characters, readings written`);
