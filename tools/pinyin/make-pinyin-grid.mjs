// Writes src/tables/PinyinGrid.cpp: the syllable list and the GBK-to-syllable
// grid of the nickname reading. The reading of a character is the common one
// that pinyin-pro chooses; only its first letter is ever used.
//
//   cd tools/pinyin && npm ci && node make-pinyin-grid.mjs
//
// With Debian's Unihan files present it also counts where Unihan's kMandarin
// (first reading) starts with another letter and lists those characters in
// kmandarin-differences.tsv, so a reviewer sees what the choice of source
// changes.

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { pinyin } from 'pinyin-pro';

const here = dirname(fileURLToPath(import.meta.url));
const output = join(here, '..', '..', 'src', 'tables', 'PinyinGrid.cpp');
const unihan = '/usr/share/unicode/Unihan_Readings.txt.bz2';

// Entries 1 to 393: the syllables of Mandarin in alphabetical order, a to zuo;
// 394 is empty; 395 to 405 are later additions.
const alphabetical = `a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo
bu ca cai can cang cao ce ceng cha chai chan chang chao che chen cheng chi chong chou chu chuai
chuan chuang chui chun chuo ci cong cou cu cuan cui cun cuo da dai dan dang dao de deng di dian
diao die ding diu dong dou du duan dui dun duo e en er fa fan fang fei fen feng fo fou fu ga gai
gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo ha hai han hang hao he
hei hen heng hong hou hu hua huai huan huang hui hun huo ji jia jian jiang jiao jie jin jing
jiong jiu ju juan jue jun ka kai kan kang kao ke ken keng kong kou ku kua kuai kuan kuang kui
kun kuo la lai lan lang lao le lei leng li lia lian liang liao lie lin ling liu long lou lu
luan lue lun luo ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu
na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nu nuan nue nuo o
ou pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pu qi qia qian qiang qiao qie
qin qing qiong qiu qu quan que qun ran rang rao re ren reng ri rong rou ru ruan rui run ruo sa
sai san sang sao se sen seng sha shai shan shang shao she shen sheng shi shou shu shua shuai
shuan shuang shui shun shuo si song sou su suan sui sun suo ta tai tan tang tao te teng ti tian
tiao tie ting tong tou tu tuan tui tun tuo wa wai wan wang wei wen weng wo wu xi xia xian xiang
xiao xie xin xing xiong xiu xu xuan xue xun ya yan yang yao ye yi yin ying yong you yu yuan yue
yun za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhen zheng zhi zhong zhou
zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo`.split(/\s+/);
const syllables = [...alphabetical, '', 'ei', 'm', 'n', 'dia', 'cen', 'nou', 'jv', 'qv', 'xv',
  'lv', 'nv'];
if (alphabetical.length !== 393 || syllables.length !== 405) throw new Error('syllable list');

// Codes without a syllable on purpose, although a reading exists.
const withoutSyllable = new Set(['佛', '给', '髟']);

// A reading outside the list goes to the listed syllable of the same first letter
// that shares the longest beginning with it (lve -> lue would share "l"; the
// u-umlaut forms are spelled out first).
const spelled = { lve: 'lue', nve: 'nue' };
function syllableNumber(reading) {
  const wanted = spelled[reading] ?? reading;
  const exact = syllables.indexOf(wanted);
  if (exact >= 0) return exact + 1;
  let best = 0;
  let bestLength = 0;
  syllables.forEach((s, i) => {
    if (s === '' || s[0] !== wanted[0]) return;
    let n = 0;
    while (n < s.length && n < wanted.length && s[n] === wanted[n]) ++n;
    if (n > bestLength) {
      best = i + 1;
      bestLength = n;
    }
  });
  return best;
}

const decoder = new TextDecoder('gbk');
function characterOf(lead, trail) {
  const text = decoder.decode(Uint8Array.from([lead, trail]));
  const points = [...text];
  if (points.length !== 1 || !/\p{Script=Han}/u.test(text)) return null;
  const cp = text.codePointAt(0);
  if (cp >= 0xe000 && cp <= 0xf8ff) return null;
  return text;
}

// pinyin-pro's pick replaced where a spot check against the standard dictionary
// readings found it odd (radical forms, 嚣 read as ao, 咀 as zui).
const reviewed = {
  嚣: 'xiao', 艹: 'cao', 咀: 'ju', 尢: 'you', 丬: 'qiang', 灬: 'biao', 於: 'yu', 玟: 'wen',
  鳜: 'gui',
};

function commonReading(character) {
  if (reviewed[character]) return reviewed[character];
  const [reading] = pinyin(character, { toneType: 'none', type: 'array', v: true });
  return /^[a-z]+$/.test(reading) ? reading : null;
}

const rows = [];
const readings = new Map();  // character -> reading, for the comparison
let withNumber = 0;
for (let lead = 0x81; lead <= 0xfe; ++lead) {
  const row = [];
  for (let trail = 0x40; trail <= 0xfe; ++trail) {
    let number = 0;
    const symbolRow = (lead >= 0xa1 && lead <= 0xa9) || lead === 0xfe;
    const character = symbolRow || trail === 0x7f ? null : characterOf(lead, trail);
    if (character && !withoutSyllable.has(character)) {
      const reading = commonReading(character);
      if (reading) {
        number = syllableNumber(reading);
        readings.set(character, { reading, main: lead >= 0xb0 && lead <= 0xf7 && trail >= 0xa1 });
      }
    }
    if (number) ++withNumber;
    row.push(number);
  }
  rows.push(row);
}

const lines = [
  '// Generated by tools/pinyin/make-pinyin-grid.mjs (pinyin-pro ' +
    JSON.parse(readFileSync(join(here, 'node_modules', 'pinyin-pro', 'package.json'))).version +
    '); do not edit.',
  `// ${withNumber} GBK codes have a syllable.`,
  '// clang-format off',
  '#include "tables/PinyinTable.h"',
  '',
  'namespace zorvan {',
  '',
  'const std::array<std::string_view, kPinyinSyllableCount> kPinyinSyllables = {',
];
for (let i = 0; i < syllables.length; i += 12) {
  lines.push('    ' + syllables.slice(i, i + 12).map((s) => `"${s}",`).join(' '));
}
lines.push('};', '', 'const std::array<std::uint16_t, kPinyinGridRows * kPinyinGridColumns> kPinyinGrid = {');
rows.forEach((row, r) => {
  lines.push(`    // lead byte 0x${(0x81 + r).toString(16).toUpperCase()}`);
  for (let i = 0; i < row.length; i += 24) lines.push('    ' + row.slice(i, i + 24).join(',') + ',');
});
lines.push('};', '', '}  // namespace zorvan', '// clang-format on', '');
writeFileSync(output, lines.join('\n'));
console.error(`${withNumber} codes with a syllable written to ${output}`);

// The comparison with Unihan's first kMandarin reading.
if (existsSync(unihan)) {
  const plain = (r) => r.normalize('NFD').replace(/[\u0300-\u036f]/g, (m) => (m === '\u0308' ? ':' : ''))
    .replace(/u:/g, 'v');
  const mandarin = new Map();
  const text = execFileSync('bzcat', [unihan], { maxBuffer: 1 << 28 }).toString();
  for (const line of text.split('\n')) {
    const m = /^U\+([0-9A-F]+)\tkMandarin\t(\S+)/.exec(line);
    if (m) mandarin.set(String.fromCodePoint(parseInt(m[1], 16)), plain(m[2]));
  }
  let compared = 0;
  const differ = [];
  for (const [character, { reading, main }] of readings) {
    const other = mandarin.get(character);
    if (!main || !other) continue;
    ++compared;
    if (other[0] !== reading[0]) differ.push(`${character}\t${reading}\t${other}`);
  }
  writeFileSync(join(here, 'kmandarin-differences.tsv'),
    '# character\tpinyin-pro\tkMandarin (first reading); GB2312 main block, first letters differ\n' +
      differ.join('\n') + '\n');
  console.error(`GB2312 main block: ${compared} characters compared, ${differ.length} differ in ` +
    `the first letter (${(100 * (compared - differ.length) / compared).toFixed(2)}% agree)`);
}
