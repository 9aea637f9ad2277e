// Writes one almanac row per day, 1901-01-01 to 2100-12-31, as tab-separated
// UTF-8 on standard output: the columns of the huangdao table.
//
//   node tools/almanac/generate.js [FIRST LAST] | bzip2 -9 > data/almanac/huangdao.tsv.bz2
//
// The almanac facts (day pillars, activities, spirits, taboos, clash) come from
// lunar-javascript, pinned in package-lock.json; the overview line is ours.
'use strict';
const { Solar } = require('lunar-javascript');

const COLUMNS = ['gn', 'nn', 'suici', 'tszf', 'wuhang', 'cong', 'pzbj', 'jsyq', 'yi', 'xsyq', 'ji'];

function pad(n) {
  return String(n).padStart(2, '0');
}

function words(list) {
  return list.length ? list.join(' ') : '无';
}

// One short line that sums the day up: its lunar date, its officer of the
// twelve (建除), the spirit on duty and whether it is a yellow-path day.
function overview(lunar) {
  const month = lunar.getMonthInChinese() + '月';
  const path = lunar.getDayTianShenType() === '黄道' ? '黄道吉日' : '黑道日';
  return `农历${month}${lunar.getDayInChinese()} ${lunar.getZhiXing()}日 ${lunar.getDayTianShen()}${path}`;
}

function row(solar) {
  const lunar = solar.getLunar();
  return [
    `${solar.getYear()}-${pad(solar.getMonth())}-${pad(solar.getDay())}`,
    overview(lunar),
    `${lunar.getYearInGanZhi()}年 ${lunar.getMonthInGanZhi()}月 ${lunar.getDayInGanZhi()}日`,
    lunar.getDayPositionTai().replace(/\s+/g, ''),
    lunar.getDayNaYin(),
    `${lunar.getDayChongShengXiao()}(${lunar.getDayChongGan()}${lunar.getDayChong()})煞${lunar.getDaySha()}`,
    `${lunar.getPengZuGan()} ${lunar.getPengZuZhi()}`,
    words(lunar.getDayJiShen()),
    words(lunar.getDayYi()),
    words(lunar.getDayXiongSha()),
    words(lunar.getDayJi()),
  ];
}

function main() {
  const [first, last] = process.argv.length >= 4 ? process.argv.slice(2, 4) : ['1901-01-01', '2100-12-31'];
  const parse = (text) => text.split('-').map(Number);
  let day = Solar.fromYmd(...parse(first));
  const end = Solar.fromYmd(...parse(last));
  const out = [COLUMNS.join('\t')];
  while (!day.isAfter(end)) {
    const cells = row(day);
    for (const cell of cells) {
      if (/[\t\n]/.test(cell)) throw new Error(`a cell with a tab or line break on ${cells[0]}`);
    }
    out.push(cells.join('\t'));
    day = day.next(1);
  }
  process.stdout.write(out.join('\n') + '\n');
}

main();
