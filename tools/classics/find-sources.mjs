// Writes data/names/sources.tsv and data/names/classics_extract.tsv: for each
// chosen two-character given name (data/names/chosen_*.tsv) one line of the
// classics in which both characters stand in that order, and, for the test,
// every line of each poem cited.
//
//   cd tools/classics && npm ci && node find-sources.mjs [DATA_NAMES_DIR]
//
// Texts: chinese-poetry (pinned in package-lock.json): 诗经, 楚辞, 全唐诗 and
// 宋词. 全唐诗 is in traditional characters and goes through opencc-js (t2s,
// pinned too); the other three are simplified already.
//
// A line is what stands between two of ，。！？；：、 or a line end. A name
// matches a line when its first character stands before its second, with at
// most two characters between them in 诗经 and 楚辞 and one in later verse; a
// reduplicated name (盈盈) only when the two stand side by side. Of the
// matching lines the pick is the first by: work (诗经, 楚辞, 唐诗, 宋词), gap
// between the two characters, a pair that keeps to the beat of the line, how
// well-known the poem is (离骚 and 九歌 in 楚辞; a poet with hundreds of poems
// in the collection before an obscure or anonymous one), the shorter poem,
// the shorter line, the order of the collection.
//
// Lines about death, war, killing, grief, illness, old age, exile, parting or
// drink are never picked: `banned` below is checked against the whole verse
// the line stands in (up to the next 。！？；, in 诗经 the whole stanza);
// `bannedTitle` and `banned` against the title. 诗经 and 楚辞 are judged poem
// by poem (`badShijing`, `goodChuci`): 九章·怀沙 and the other laments are
// out even where a single verse reads harmless. A Tang or Song poem with many
// banned verses is left out as a whole (`gloomy`), and so are long ones and
// prose notes.

import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import OpenCC from 'opencc-js';

const here = dirname(fileURLToPath(import.meta.url));
const namesDir = process.argv[2] ?? join(here, '..', '..', 'data', 'names');
const dist = join(here, 'node_modules', 'chinese-poetry', 'dist');
const version = (pkg) =>
  JSON.parse(readFileSync(join(here, 'node_modules', pkg, 'package.json'), 'utf8')).version;

// Words that mark a verse as unfit to stand behind a child's name. Single
// characters are matched anywhere in the verse; so are the longer words.
export const banned = [
  // death, burial, the dead
  '死', '亡', '殁', '丧', '殇', '葬', '坟', '墓', '冢', '尸', '棺', '柩', '魂', '魄', '鬼',
  '冥', '黄泉', '九泉', '泉下', '逝', '殒', '殂', '夭折', '早夭', '吊', '挽', '悼', '祭',
  '奠', '诔', '骸', '骨', '灵柩', '身后', '长眠', '溺', '沉江', '赴水', '自沉',
  // war, killing, arms, frontier service
  '战', '兵', '戈', '杀', '血', '斩', '戮', '诛', '伐', '征', '戍', '戎', '甲', '矛', '刀',
  '弓', '箭', '弩', '军', '阵', '敌', '寇', '贼', '虏', '烽', '狼烟', '鼙', '鼓角', '沙场',
  '边塞', '边将', '边城', '边庭', '边关', '塞', '胡尘', '胡骑', '胡马', '胡儿', '羌', '干戈', '刃', '屠', '伤', '攻', '掠', '囚', '狱', '刑',
  '罪', '仇', '俘', '降', '围城', '乱', '祸', '灾', '殃', '凶', '危', '厄', '矰', '缴',
  // grief, tears, sorrow, complaint
  '哀', '悲', '泪', '泣', '哭', '涕', '啼', '咽', '愁', '恨', '怨', '忧', '戚', '惨',
  '凄', '恻', '恸', '怆', '怅', '惆', '悯', '愍', '憔悴', '寂寞', '孤', '寡', '孀', '苦',
  '痛', '叹', '嗟', '太息', '断肠', '肠断', '销魂', '伤心', '心碎', '恐', '惧',
  '怖', '闷', '怜', '嫠', '弃', '谗', '佞', '妒', '怒', '恶', '奸', '辱',
  // illness, old age, decline
  '病', '疾', '疫', '疮', '痍', '瘦', '老', '衰', '残', '枯', '凋', '朽', '零落', '暮年',
  '迟暮', '垂暮', '白发', '华发', '白首', '皓首', '鬓', '霜鬓', '颓', '废', '饥', '饿',
  '贫', '穷途', '落魄', '叟', '翁', '媪', '耄', '耋', '消尽', '销尽', '忉', '怛', '劳心',
  '无成', '寥落', '零丁', '伶俜', '萧索', '萧条', '冷落', '寂寥', '落寞', '荒凉', '断魂',
  '不仁', '不义', '不孝', '不忠', '无德', '不德', '慙', '惭', '愧', '不怿', '不乐', '冷枕',
  '孤枕', '陷', '围', '荒', '桎', '梏', '桁杨', '枷', '萧然', '萧萧', '心寒', '不得归', '仙驭',
  '梓宫', '山陵', '升遐', '遗弓', '龙驭', '班扇', '团扇', '何曾有',
  '空余', '空馀', '阴谋', '诸将', '故府', '目断', '坠', '岁暮', '媿', '空迁', '西巡',
  // exile, parting
  '别', '离', '辞', '送', '饯', '谪', '贬', '逐', '放臣', '迁客', '羁', '流落', '去国',
  '远客', '天涯', '漂泊', '飘零',
  // drink, and what a name should not hint at
  '醉', '酒', '酣', '醺', '觞', '杯', '樽', '斟', '饮', '淫', '妓', '娼', '妾', '云雨', '巫山',
];

// Title words: a poem so titled is left out as a whole, and so is one whose
// title holds a word of `banned`.
export const bannedTitle = [
  '哀', '悲', '悼', '挽', '吊', '殇', '祭', '哭', '伤', '怨', '恨', '愁', '魂', '死',
  '亡', '殁', '丧', '葬', '墓', '坟', '别', '离', '送', '饯', '病', '老', '衰', '醉',
  '酒', '战', '兵', '征', '戍', '军', '塞', '边词', '边思', '边城', '边庭', '边将', '边愁',
  '谪', '贬', '放逐', '放还', '逐', '左迁', '泪', '泣', '苦', '叹', '嗟', '忧', '鬼', '惜',
  '逝', '寡', '弃', '孤', '怀古', '吊古', '行路难', '宫词', '闺', '遣悲', '狱', '囚', '乱',
  '寇', '盗', '杀', '刑', '寒食', '清明', '岁暮', '汨罗', '屈原', '三闾', '湘累', '忠烈',
  '烈士', '烈女', '节妇', '殉', '捷', '凯', '旋师', '出师', '班师', '红儿', '巫山', '贼',
  '陷', '虏', '敌', '湘妃', '二妃', '昭君', '明妃', '王嫱', '长门', '婕妤', '铜雀',
  '禄山', '恶', '项亭', '乌江', '垓下', '项王', '项羽', '谶', '太子庙', '马嵬', '贵妃',
  '长相思', '下第', '落第', '不第', '疾', '上阳', '导引', '六州', '十二时', '永王',
  '怅', '嘲', '讥', '可笑', '横吹曲', '鼓吹曲',
  '凉州', '关山', '陇头', '从军', '胡笳', '遗爱',
];

// Whole poems whose subject is death, war, mourning, exile or grief. 诗经 by
// title (each such title is sad wherever it stands), 楚辞 by section·title.
const badShijing = new Set([
  '击鼓', '黄鸟', '葛生', '蓼莪', '二子乘舟', '采薇', '东山', '破斧', '无衣', '小戎',
  '出车', '六月', '采芑', '江汉', '常武', '何草不黄', '伯兮', '君子于役', '陟岵', '鸨羽',
  '墓门', '蜉蝣', '苕之华', '绿衣', '谷风', '氓', '中谷有蓷', '兔爰', '黍离', '载驰',
  '鸱鸮', '泽陂', '素冠', '鸿雁', '祈父', '我行其野', '頍弁', '宾之初筵', '白华',
  '渐渐之石', '云汉', '瞻卬', '召旻', '桑柔', '荡', '板', '民劳', '正月', '雨无正',
  '小旻', '小弁', '巷伯', '何人斯', '十月之交', '四月', '北山', '大东', '相鼠', '硕鼠',
  '式微', '北门', '北风', '柏舟', '日月', '终风', '匪风', '下泉', '殷武', '武', '桓',
  '隰有苌楚', '园有桃', '防有鹊巢', '燕燕', '旄丘', '雄雉', '扬之水', '葛藟', '大车',
  '羔裘', '晨风', '权舆', '候人', '蟋蟀', '山有枢', '鸤鸠', '伐檀', '伐木', '小明',
  '鼓钟', '无将大车', '青蝇', '角弓', '菀柳', '采绿', '黍苗', '瓠叶', '巧言', '节南山',
  '泮水', '閟宫', '酌', '有瞽', '湛露', '閔予小子', '闵予小子', '小毖',
  '东门之杨', '墙有茨', '新台', '鹑之奔奔', '南山', '敝笱', '载驱', '猗嗟', '株林',
  '沔水', '小宛', '杕杜', '有杕之杜', '采葛', '狡童', '褰裳', '丰', '将仲子', '卷耳',
]);
const goodChuci = new Set([
  '离骚·离骚', '九歌·东皇太一', '九歌·云中君', '九歌·湘君', '九歌·湘夫人',
  '九歌·大司命', '九歌·少司命', '九歌·东君', '九歌·河伯', '九章·橘颂',
  '远游·远游', '卜居·卜居', '招隐士·招隐士',
]);

// Tang and Song poets' names the collection gives for unknown authors.
const anonymous = new Set(['无名氏', '佚名', '不详', '阙名', '失名']);

// A poem is left out as a whole when more than this share of its verses holds
// a banned word.
const gloomy = 0.25;

// The longest line taken, and the most characters between the two of a name:
// in 诗经 and 楚辞 a name is often split by a particle (既明且哲, 秉文之德);
// in later verse two characters that do not stand together mostly belong to
// two other words (江山若有灵 for 江若), so there they must be adjacent.
const maxLine = 9;
const maxGap = [2, 2, 0, 0];

// Tang and Song poems of more lines, or with a longer title, are long
// occasional pieces few parents know and no label can show whole; left out.
const maxPoemLines = 40;
const maxTitle = 16;
// Not poems: a primer of allusions, and the prefaces of the editors.
const notPoems = /蒙求|自序|辑录|编者/u;

const bannedRe = new RegExp(banned.join('|'), 'u');
const bannedTitleRe = new RegExp([...bannedTitle, ...banned].join('|'), 'u');

function readJson(...parts) {
  return JSON.parse(readFileSync(join(dist, ...parts), 'utf8'));
}

// Notes in brackets ("一作…", a source, a comment that runs over several
// paragraphs) go, and so do quotes and blanks; ASCII marks become full-width.
function clean(text) {
  let rest = text;
  for (let before = ''; before !== rest;) {
    before = rest;
    rest = rest.replace(/（[^（）]*）|\([^()]*\)|【[^【】]*】|\[[^[\]]*\]|〔[^〔〕]*〕|〖[^〖〗]*〗/gu, '');
  }
  // An opening bracket left alone starts a note that runs to the end.
  rest = rest.replace(/[（(【[〔〖][^]*$/u, '').replace(/[）)】\]〕〗]/gu, '');
  return rest
    .replace(/[?]/g, '？').replace(/[!]/g, '！').replace(/[;]/g, '；')
    .replace(/[:]/g, '：').replace(/[,]/g, '，').replace(/[.]/g, '。')
    .replace(/[「」『』“”‘’《》〈〉"'·]|[^\S\n]/gu, '');
}

// Returns the poem's lines, each with the verse it stands in. A verse ends at
// 。！？； or a paragraph end, a line also at ，：、. With byStanza the verse
// is the whole paragraph: a stanza of 诗经 is one scene.
function split(paragraphs, byStanza = false) {
  const lines = [];
  for (const paragraph of clean(paragraphs.join('\n')).split('\n')) {
    const verses = paragraph.split(/[。！？；]/u).map((verse) =>
      verse.split(/[，：、]/u).filter((part) => part.length > 0));
    const stanza = verses.flat().join('');
    for (const parts of verses) {
      const whole = byStanza ? stanza : parts.join('');
      for (const part of parts) lines.push({ text: part, verse: whole });
    }
  }
  return lines;
}

const gb = new TextDecoder('gbk');
const gbkChars = new Set();
for (let lead = 0x81; lead <= 0xfe; ++lead) {
  for (let trail = 0x40; trail <= 0xfe; ++trail) {
    if (trail === 0x7f) continue;
    const c = gb.decode(Uint8Array.of(lead, trail));
    if (c !== '\ufffd') gbkChars.add(c);
  }
}
const printable = (text) => [...text].every((c) => /\p{Script=Han}/u.test(c) && gbkChars.has(c));
// A line of verse; longer runs are prose that slipped into the text.
const verseLike = (text) => printable(text) && text.length >= 2 && text.length <= maxLine;

// Every poem as { work, rank, label, fame, order, lines }.
function poems() {
  const all = [];
  let order = 0;
  // 诗经 and 楚辞 are judged poem by poem in the lists above; later verse by
  // its title and by the share of its banned verses.
  const add = (work, rank, label, fame, title, paragraphs, wholeOut, most = Infinity) => {
    const lines = split(paragraphs, rank === 0);
    const bad = lines.filter((line) => bannedRe.test(line.verse)).length;
    const out = wholeOut || bannedTitleRe.test(title) || (rank >= 2 && bad > gloomy * lines.length) ||
      lines.length > most ||
      !printable(label.replace(/·/g, ''));
    all.push({ work, rank, label, fame, order: order++, lines, out });
  };

  for (const p of readJson('shijing', 'shijing.json')) {
    const part = p.chapter === '国风' ? p.section : p.chapter;
    add('诗经', 0, `诗经·${part}·${p.title}`, 0, p.title, p.content, badShijing.has(p.title));
  }
  for (const p of readJson('chuci', 'chuci.json')) {
    const label = p.section === p.title ? `楚辞·${p.title}` : `楚辞·${p.section}·${p.title}`;
    const key = `${p.section}·${p.title}`;
    // The sad title words are judged through the list of good poems here.
    // 离骚 is the best known, then 九歌 and 橘颂.
    const fame = p.section === '离骚' ? 2 : p.section === '九歌' || p.title === '橘颂' ? 1 : 0;
    add('楚辞', 1, label, fame, '', p.content, !goodChuci.has(key));
  }

  const t2s = OpenCC.Converter({ from: 't', to: 'cn' });
  const tangDir = join(dist, 'quantangshi');
  const tangFiles = readdirSync(tangDir)
    .filter((f) => /^poet\.tang\.\d+\.json$/.test(f))
    .sort((a, b) => Number(a.split('.')[2]) - Number(b.split('.')[2]));
  const tang = [];
  for (const file of tangFiles) {
    for (const p of readJson('quantangshi', file)) {
      // One call per poem keeps the phrase look-up inside the poem.
      const [author, title, ...paragraphs] = t2s([p.author, p.title, ...p.paragraphs].join('\n')).split('\n');
      tang.push({ author, title, paragraphs });
    }
  }
  const tangCount = new Map();
  for (const p of tang) tangCount.set(p.author, (tangCount.get(p.author) ?? 0) + 1);
  for (const p of tang) {
    const fame = anonymous.has(p.author) ? 0 : fameTier(tangCount.get(p.author));
    const title = tangTitle(p.title);
    add('唐诗', 2, `唐诗·${p.author}·${title}`, fame, p.title, p.paragraphs,
      title.length > maxTitle || notPoems.test(p.author + title), maxPoemLines);
  }

  const songDir = join(dist, 'songci');
  const songFiles = readdirSync(songDir)
    .filter((f) => /^ci\.song\.\d+\.json$/.test(f))
    .sort((a, b) => Number(a.split('.')[2]) - Number(b.split('.')[2]));
  const song = songFiles.flatMap((file) => readJson('songci', file));
  const songCount = new Map();
  for (const p of song) songCount.set(p.author, (songCount.get(p.author) ?? 0) + 1);
  for (const p of song) {
    const fame = anonymous.has(p.author) ? 0 : fameTier(songCount.get(p.author));
    const tune = p.rhythmic.replace(/\s+/g, '');
    add('宋词', 3, `宋词·${p.author}·${tune}`, fame, tune, p.paragraphs,
      tune.length > maxTitle, maxPoemLines);
  }
  return all;
}

// "帝京篇十首 一" is cited as 帝京篇十首其一; other parts keep a ·.
function tangTitle(title) {
  const parts = title.replace(/（[^）]*）|\([^)]*\)/gu, '').trim().split(/\s+/);
  return parts.reduce((all, part) =>
    /^[一二三四五六七八九十]+$/.test(part) ? `${all}其${part}` : `${all}·${part}`);
}

function chosenNames() {
  const names = new Set();
  for (const file of readdirSync(namesDir).filter((f) => /^chosen_.*\.tsv$/.test(f)).sort()) {
    const rows = readFileSync(join(namesDir, file), 'utf8')
      .split('\n')
      .filter((line) => line && !line.startsWith('#'))
      .slice(1);
    for (const row of rows) {
      const mc = row.split('\t')[0].trim();
      if ([...mc].length === 2) names.add(mc);
    }
  }
  return [...names];
}

// The smallest number of characters between the first character of the name
// and a later second one (-1 when there is none), and whether a pair side by
// side keeps to the beat of the line: verse falls in two-character steps with
// a last step of one or two (关关|雎鸠, 一弦|一柱|思|华年), so a pair that
// starts on an even place or ends the line is read as one word, and a pair
// across a step (图|书安|枕里) seldom is.
function match(text, first, second) {
  const chars = [...text];
  let best = { gap: -1, steps: false };
  for (let i = 0; i < chars.length; ++i) {
    if (chars[i] !== first) continue;
    for (let j = i + 1; j < chars.length; ++j) {
      if (chars[j] !== second) continue;
      const found = { gap: j - i - 1, steps: j === i + 1 && (i % 2 === 0 || j === chars.length - 1) };
      if (best.gap < 0 || found.gap < best.gap || (found.gap === best.gap && found.steps && !best.steps)) {
        best = found;
      }
      break;
    }
  }
  return first === second && best.gap !== 0 ? { gap: -1, steps: false } : best;
}

// How well-known a poet is, by the number of their poems in the collection:
// the great names have hundreds, the unnamed or obscure a handful.
function fameTier(count) {
  return count >= 300 ? 3 : count >= 100 ? 2 : count >= 10 ? 1 : 0;
}

function better(a, b) {
  return a.poem.rank - b.poem.rank || a.gap - b.gap || b.steps - a.steps ||
    b.poem.fame - a.poem.fame ||
    a.poem.lines.length - b.poem.lines.length || a.line.text.length - b.line.text.length ||
    a.poem.order - b.poem.order || a.index - b.index;
}

const started = Date.now();
const names = chosenNames();
const corpus = poems();
const needed = new Set(names.flatMap((mc) => [...mc]));

// Index the usable lines by character so that each name looks only at lines
// holding its first character.
const byChar = new Map();
let usable = 0;
for (const poem of corpus) {
  if (poem.out) continue;
  poem.lines.forEach((line, index) => {
    if (!verseLike(line.text) || bannedRe.test(line.verse)) return;
    ++usable;
    for (const c of new Set(line.text)) {
      if (!needed.has(c)) continue;
      if (!byChar.has(c)) byChar.set(c, []);
      byChar.get(c).push({ poem, line, index });
    }
  });
}

const picks = [];
for (const mc of names) {
  const [first, second] = [...mc];
  let best = null;
  for (const hit of byChar.get(first) ?? []) {
    const found = match(hit.line.text, first, second);
    if (found.gap < 0 || found.gap > maxGap[hit.poem.rank]) continue;
    // In Tang and Song verse the pair must also keep the beat, or it is two
    // halves of two words (旅思|正茫茫 for 思正).
    if (hit.poem.rank >= 2 && !found.steps) continue;
    const candidate = { ...hit, ...found };
    if (!best || better(candidate, best) < 0) best = candidate;
  }
  if (best) picks.push({ mc, ...best });
}
const byCodePoint = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
picks.sort((a, b) => byCodePoint(a.mc, b.mc));

const sourceNote = `chinese-poetry ${version('chinese-poetry')}、opencc-js ${version('opencc-js')}`;
const sources = [
  '# 名字出处：每个两字名在古典诗文中两字依次出现的一句，由 tools/classics/find-sources.mjs 生成，勿手改。',
  `# 取自 ${sourceNote}（全唐诗用 OpenCC 的 t2s 转为简体）；先诗经，再楚辞、唐诗、宋词；`,
  '# 不取写死亡、战事、哀伤、疾病、衰老、离别、贬谪、饮酒的句子与篇目。',
  'mc\tcc\tjz',
  ...picks.map((p) => `${p.mc}\t${p.poem.label}\t${p.line.text}`),
];
writeFileSync(join(namesDir, 'sources.tsv'), `${sources.join('\n')}\n`);

// Every line of each cited poem, so that a check can find the cited line in
// the work it names.
const cited = [...new Set(picks.map((p) => p.poem))].sort((a, b) =>
  byCodePoint(a.label, b.label) || a.order - b.order);
const extract = [
  '# 名字出处所引各篇的全部句子（依原文顺序），由 tools/classics/find-sources.mjs 生成，勿手改。',
  `# 取自 ${sourceNote}；供核对 sources.tsv 的每一句确在所注篇中。`,
  'cc\tjz',
];
for (const poem of cited) {
  for (const line of poem.lines) if (printable(line.text)) extract.push(`${poem.label}\t${line.text}`);
}
writeFileSync(join(namesDir, 'classics_extract.tsv'), `${extract.join('\n')}\n`);

const count = new Map();
for (const p of picks) count.set(p.poem.work, (count.get(p.poem.work) ?? 0) + 1);
const twoChar = names.length;
console.log(`${twoChar} two-character names, ${picks.length} with a source: ` +
  [...count].map(([work, n]) => `${work} ${n}`).join(', '));
console.log(`${corpus.length} poems, ${corpus.filter((p) => p.out).length} left out whole; ` +
  `${usable} usable lines; ${cited.length} poems cited; ${Date.now() - started} ms`);
