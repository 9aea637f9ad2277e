// Times the calendar library's eight characters of a birth moment, to compare
// with bazi_bench's BM_FourPillars on the same machine in the same session:
// the four pillars, the conception pillar and the luck start, and the same
// with the ten luck pillars and their nayin added.
//
//   npm --prefix tools/almanac ci --no-audit --no-fund
//   node tools/almanac/pillars_timing.js [REPETITIONS]
//
// Prints the median time per moment of REPETITIONS runs (5 unless given), for
// the benchmark's moment (1984-02-04 12:00, a man) and for 2,000 moments
// spread over 1901-2050.
'use strict';
const { Solar, LunarUtil } = require('lunar-javascript');

// The four pillars, the conception pillar and the luck start of a moment, and
// with withLuck the ten luck pillars and their nayin as well.
function eightCharacters(y, m, d, h, gender, withLuck) {
  const eightChar = Solar.fromYmdHms(y, m, d, h, 0, 0).getLunar().getEightChar();
  const yun = eightChar.getYun(gender);
  const out = [
    eightChar.getYear(),
    eightChar.getMonth(),
    eightChar.getDay(),
    eightChar.getTime(),
    eightChar.getTaiYuan(),
    yun.getStartYear(),
    yun.getStartMonth(),
    yun.getStartDay(),
  ];
  if (withLuck) {
    // The library's first entry is the time before the luck starts; ours begin
    // with the month pillar, so take the ten after it.
    for (const daYun of yun.getDaYun(11).slice(1)) {
      const ganZhi = daYun.getGanZhi();
      out.push(ganZhi, LunarUtil.NAYIN[ganZhi]);
    }
  }
  return out;
}

const pillarsAndLuckStart = (y, m, d, h, gender) => eightCharacters(y, m, d, h, gender, false);
const withLuckPillars = (y, m, d, h, gender) => eightCharacters(y, m, d, h, gender, true);

function spreadMoments(count) {
  const moments = [];
  let seed = 20260101;
  const next = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % n;
  };
  for (let i = 0; i < count; ++i) {
    moments.push([1901 + next(150), 1 + next(12), 1 + next(28), next(24), next(2)]);
  }
  return moments;
}

// Median microseconds per call of fn over moments, each repetition long enough
// (at least 0.5 s) to hide the timer.
function timePerMoment(fn, moments, repetitions) {
  let sink = 0;
  for (let i = 0; i < 2000; ++i) sink += fn(...moments[i % moments.length]).length;  // warm-up
  const results = [];
  for (let r = 0; r < repetitions; ++r) {
    let calls = 0;
    const start = process.hrtime.bigint();
    let elapsed = 0n;
    while (elapsed < 500000000n) {
      for (const moment of moments) sink += fn(...moment).length;
      calls += moments.length;
      elapsed = process.hrtime.bigint() - start;
    }
    results.push(Number(elapsed) / 1000 / calls);
  }
  if (sink === 0) console.log('');
  results.sort((a, b) => a - b);
  return { median: results[Math.floor(results.length / 2)], all: results };
}

function main() {
  const repetitions = process.argv.length > 2 ? Number(process.argv[2]) : 5;
  const benchMoment = [[1984, 2, 4, 12, 1]];
  const spread = spreadMoments(2000);
  const rows = [
    ['pillars, conception, luck start', pillarsAndLuckStart, benchMoment, '1984-02-04 12:00'],
    ['pillars, conception, luck start', pillarsAndLuckStart, spread, '2,000 moments'],
    ['the same and ten luck pillars', withLuckPillars, benchMoment, '1984-02-04 12:00'],
    ['the same and ten luck pillars', withLuckPillars, spread, '2,000 moments'],
  ];
  for (const [what, fn, moments, label] of rows) {
    const { median, all } = timePerMoment(fn, moments, repetitions);
    const runs = all.map((t) => t.toFixed(1)).join(' ');
    console.log(`${what} (${label}): median ${median.toFixed(1)} us per moment [${runs}]`);
  }
}

main();
