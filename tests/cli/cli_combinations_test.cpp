// karkas-cli --combinations and the combinations in --json, run as its own process.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combinations/combinations_file.h"
#include "ui/run/run.h"
#include "tests/cli/cli_process.h"
#include "tests/support/example_frame.h"
#include "files/utf8_path.h"

using nlohmann::json;

namespace {

const std::string ReportName = "Статический расчет рамы Петров ПП гр 3ПГ311.txt";
const std::string CombinationsName = "Расчетные сочетания Петров ПП гр 3ПГ311.txt";

// The example frame as typed, with `changes` made to some boxes.
Boxes ExampleBoxes(const Boxes& changes = {}) {
  const FormTexts form = ExampleFrameTexts();
  Boxes boxes = {{"name", form.Text[1]}, {"group", form.Text[2]}};
  for (const NumberBox& box : NumberBoxes) boxes.emplace_back(box.Symbol, form.Text[box.Box]);
  for (const auto& [key, text] : changes)
    for (auto& [k, t] : boxes)
      if (k == key) t = text;
  return boxes;
}

// Stiff members and a narrow step: no case has a solution.
const Boxes Stiff = {{"Il", "1e12"}, {"Iu", "1e12"}, {"Ig", "1e12"}, {"bu", "0.999"}};

template <class T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

RunOutcome RunHere(const Boxes& boxes, const std::filesystem::path& dir) {
  FormTexts form = FormFor(boxes);
  return RunCalculation(form, dir);
}

TEST(CliCombinations, WritesTheTableBesideTheReport) {
  for (const Boxes& changes : {Boxes{}, Stiff}) {
    ScratchDirectory work, reference;
    std::filesystem::create_directory(work.Path / "reports");
    const CliResult r = RunCli(
        Join(OptionsFor(ExampleBoxes(changes)), {"--combinations", "--dir", "reports"}), work.Path);
    EXPECT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = SplitLines(r.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Сформирован файл " + CombinationsName);
    EXPECT_EQ(ListNames(work.Path / "reports"),
              (std::set<std::string>{ReportName, CombinationsName}));
    const RunOutcome outcome = RunHere(ExampleBoxes(changes), reference.Path);
    EXPECT_EQ(ReadBytes(work.Path / "reports" / PathFromUtf8(CombinationsName)),
              LayOutCombinations(outcome.Input, outcome.Solution).Bytes);
  }
}

TEST(CliCombinations, NothingIsWrittenWhenTheRunStopsOnTheInput) {
  ScratchDirectory work;
  const CliResult r =
      RunCli(Join(OptionsFor(ExampleBoxes({{"qw", ""}})), {"--combinations"}), work.Path);
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(SplitLines(r.Out),
            (std::vector<std::string>{
                "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.",
                "qw: Нет значения"}));
  EXPECT_TRUE(ListNames(work.Path).empty());
}

TEST(CliCombinations, ATableThatCannotBeWrittenEndsWithStatusThree) {
  ScratchDirectory work;
  std::filesystem::create_directory(work.Path / PathFromUtf8(CombinationsName));  // a folder in its way
  const CliResult r = RunCli(Join(OptionsFor(ExampleBoxes()), {"--combinations"}), work.Path);
  EXPECT_EQ(r.Status, 3);
  const std::vector<std::string> lines = SplitLines(r.Out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Расчет успешно выполнен. Сформирован файл " + ReportName);
  EXPECT_EQ(lines[1].rfind("Файл сочетаний не записан: ", 0), 0u) << lines[1];
  EXPECT_EQ(ListNames(work.Path), (std::set<std::string>{ReportName, CombinationsName}));
  EXPECT_TRUE(std::filesystem::is_directory(work.Path / PathFromUtf8(CombinationsName)));
}

TEST(CliCombinations, GoesWithOneStudentOnlyAndIsInTheHelp) {
  ScratchDirectory work;
  const CliResult batch = RunCli({"--batch", "group.csv", "--combinations"}, work.Path);
  EXPECT_EQ(batch.Status, 2);
  EXPECT_EQ(batch.Out, "");
  const CliResult help = RunCli({"--help"}, work.Path);
  EXPECT_NE(help.Out.find("--combinations"), std::string::npos);
  EXPECT_NE(help.Out.find("таблицу расчетных сочетаний"), std::string::npos) << help.Out;
}

// The JSON rows against the table computed in this process, number for number.
void ExpectTableAsJson(const json& j, const CombinationTable& table) {
  ASSERT_EQ(j.at("made"), true);
  ASSERT_EQ(j.at("loads").size(), DesignLoads.size());
  for (std::size_t i = 0; i < DesignLoads.size(); ++i) {
    const json& load = j["loads"][i];
    EXPECT_EQ(load.at("load"), DesignLoadLabel(static_cast<int>(i)));
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(load.at("M")[s - 1].get<double>(), table.Loads[i].M[s]);
      EXPECT_EQ(load.at("N")[s - 1].get<double>(), table.Loads[i].N[s]);
      EXPECT_EQ(load.at("Q")[s - 1].get<double>(), table.Loads[i].Q[s]);
    }
  }
  ASSERT_EQ(j.at("kinds").size(), 2u);
  for (CombinationKind kind : CombinationKinds) {
    const json& jk = j["kinds"][static_cast<int>(kind)];
    const std::vector<DesignCombination>& rows = table.Rows[static_cast<int>(kind)];
    EXPECT_EQ(jk.at("psi").get<double>(), ShortTermFactor(kind));
    ASSERT_EQ(jk.at("rows").size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const json& jr = jk["rows"][k];
      SCOPED_TRACE(jr.dump());
      EXPECT_EQ(jr.at("section"), rows[k].Section);
      EXPECT_EQ(jr.at("criterion"), CriterionName(rows[k].What));
      std::vector<std::string> labels;
      std::vector<double> factors;
      for (int index : rows[k].Forces.Loads) {
        labels.push_back(DesignLoadLabel(index));
        factors.push_back(index == PermanentLoad ? 1 : ShortTermFactor(kind));
      }
      EXPECT_EQ(jr.at("loads").get<std::vector<std::string>>(), labels);
      EXPECT_EQ(jr.at("factors").get<std::vector<double>>(), factors);
      EXPECT_EQ(jr.at("M").get<double>(), rows[k].Forces.M);
      EXPECT_EQ(jr.at("N").get<double>(), rows[k].Forces.N);
      EXPECT_EQ(jr.at("Q").get<double>(), rows[k].Forces.Q);
    }
  }
}

TEST(CliCombinationsJson, AlwaysHoldsTheTableOfASolvedRun) {
  ScratchDirectory work, reference;
  const CliResult r = RunCli(Join(OptionsFor(ExampleBoxes()), {"--json"}), work.Path);
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(ListNames(work.Path), std::set<std::string>{ReportName}) << "--json writes no table";
  ASSERT_TRUE(json::accept(r.Out)) << r.Out;
  const json j = json::parse(r.Out);
  EXPECT_FALSE(j.contains("combinations_file"));
  const RunOutcome outcome = RunHere(ExampleBoxes(), reference.Path);
  ExpectTableAsJson(j.at("combinations"), BuildCombinationTable(outcome.Solution.Cases));
  // The braking force's tie at the base: 5+ and 6- give the same N, 5+ ranks first.
  const json& nmax = j["combinations"]["kinds"][0]["rows"][2];
  EXPECT_EQ(nmax.at("criterion"), "Nmax");
  EXPECT_EQ(nmax.at("loads"), json({"1", "3", "5+"}));
}

TEST(CliCombinationsJson, SaysWhyThereIsNoTableAndWhetherTheFileWasWritten) {
  struct Case {
    Boxes Typed;
    std::vector<std::string> Options;
    json Combinations;
    json File;
  };
  const Case cases[] = {
      {ExampleBoxes(Stiff),
       {"--json", "--combinations"},
       {{"made", false},
        {"reason",
         "Таблица расчетных сочетаний не составлена: нет решения (собственный вес шатра, "
         "снеговая нагрузка, ветровая нагрузка, вертикальная крановая нагрузка, горизонтальная "
         "крановая нагрузка)."}},
       {{"written", true}, {"caption", "Сформирован файл " + CombinationsName}}},
      {ExampleBoxes({{"T", "0"}}), {"--json", "--combinations"}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    ScratchDirectory work;
    const CliResult r = RunCli(Join(OptionsFor(c.Typed), c.Options), work.Path);
    ASSERT_TRUE(json::accept(r.Out)) << r.Out;
    const json j = json::parse(r.Out);
    EXPECT_EQ(j.at("combinations"), c.Combinations);
    EXPECT_EQ(j.value("combinations_file", json()), c.File);
  }
}

}  // namespace
