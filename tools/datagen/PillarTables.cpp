// The fact tables of Tgcode.dll that follow from the cycles themselves: the
// element of every stem and branch, the ten gods of every stem pair and the
// nayin of the sixty pillars.

#include "DbWriter.h"
#include "tables/LunarTables.h"
#include "text/Gbk.h"

namespace zorvan::datagen {

namespace {

// The ten-gods words by the relation of the other stem's element to the day
// stem's (same, produced by it, controlled by it, controlling it, producing it),
// first for the same polarity, then for the other.
const char* const kTenGods[5][2] = {
    {"比肩", "劫财"}, {"食神", "伤官"}, {"偏财", "正财"}, {"七杀", "正官"}, {"偏印", "正印"}};

// Nayin of each pair of pillars, 甲子乙丑 first.
const char* const kNaYin[30] = {"海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火",
                                "涧下水", "城头土", "白蜡金", "杨柳木", "泉中水", "屋上土",
                                "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木",
                                "壁上土", "金箔金", "覆灯火", "天河水", "大驿土", "钗钏金",
                                "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};

}  // namespace

void AddPillarFactTables(DbWriter& db) {
  // Stems by pairs in the order 木 火 土 金 水; the branches of each element.
  db.Insert("hzwh", {"hz", "wh"},
            {{"甲乙寅卯", "木"},
             {"丙丁巳午", "火"},
             {"戊己辰戌丑未", "土"},
             {"庚辛申酉", "金"},
             {"壬癸亥子", "水"}});

  std::vector<std::vector<std::string>> tenGods;
  for (size_t day = 0; day < 10; ++day) {
    for (size_t other = 0; other < 10; ++other) {
      // A stem's element is its index halved (木 火 土 金 水); each element
      // produces the next and controls the one after that.
      const size_t relation = (other / 2 + 5 - day / 2) % 5;
      const size_t polarity = day % 2 == other % 2 ? 0 : 1;
      tenGods.push_back(
          {GbkToUtf8(HeavenlyStems[day] + HeavenlyStems[other]), kTenGods[relation][polarity]});
    }
  }
  db.Insert("Shishen", {"jiazi", "ShiShen"}, tenGods);

  std::vector<std::vector<std::string>> nayin;
  for (size_t c = 0; c < 60; ++c) {
    nayin.push_back({GbkToUtf8(HeavenlyStems[c % 10] + EarthlyBranches[c % 12]), kNaYin[c / 2]});
  }
  db.Insert("jiazi", {"jiazi", "layin"}, nayin);
}

}  // namespace zorvan::datagen
