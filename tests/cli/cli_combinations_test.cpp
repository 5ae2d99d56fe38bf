// karkas-cli --combinations and the combinations in --json, run as its own process.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "combinations/combinations_file.h"
#include "ui/run/run.h"
#include "tests/cli/cli_process.h"
#include "tests/support/example_frame.h"
#include "files/utf8_path.h"

using nlohmann::json;

namespace {

// Runs karkas-cli with the example frame and compares its combination table, as a text file and as
// JSON, with one computed in this process from the same typed boxes. ExampleBoxes supplies the
// input, RunHere the reference run, and the Expect functions walk the JSON and the
// CombinationTable side by side. Reference runs get a scratch folder of their own, since listings
// of the program's folder must show only what the program wrote. Other tests pin known numbers of
// the example frame, refused options, and what is left when the input or the file system stops a
// run.
const std::string ReportName = "Статический расчет рамы Петров ПП гр 3ПГ311.txt";
const std::string CombinationsName = "Расчетные сочетания Петров ПП гр 3ПГ311.txt";

// The example frame as typed, with `changes` made to some boxes.
Boxes ExampleBoxes(const Boxes& changes = {}) {
  const FormTexts form = ExampleFrameTexts();
  Boxes boxes = {{"name", form.Text[1]}, {"group", form.Text[2]}};
  for (const NumberBox& box : NumberBoxes) boxes.emplace_back(box.Symbol, form.Text[box.Box]);
  // A change replaces the text of a box already in the list and keeps its place; a key that
  // matches no box is passed over silently. So {"qw", ""} leaves qw empty rather than removing it.
  for (const auto& [key, text] : changes)
    for (auto& [k, t] : boxes)
      if (k == key) t = text;
  return boxes;
}

// Stiff members and a narrow step: no case has a solution.
const Boxes Stiff = {{"Il", "1e12"}, {"Iu", "1e12"}, {"Ig", "1e12"}, {"bu", "0.999"}};

// Takes the first list by value, so the caller's list stays as it was, and the second list's items
// follow in order. Nested calls build a command line from left to right.
template <class T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Repeats the program's calculation inside the test process. RunCalculation is given a folder too,
// so callers pass one that is not the folder under test.
RunOutcome RunHere(const Boxes& boxes, const std::filesystem::path& dir) {
  FormTexts form = FormFor(boxes);
  return RunCalculation(form, dir);
}

TEST(CliCombinations, WritesTheTableBesideTheReport) {
  struct Case {
    Boxes Changes;
    std::vector<std::string> Options;
    CombinationRules Rules;
  };
  // The cases are the default rules, a frame without a solution, and rules chosen by options. The
  // second still expects status 0 and a file, because a missing solution does not stop the table
  // from being laid out.
  const Case cases[] = {
      {{}, {}, {}},
      {Stiff, {}, {}},
      {{}, {"--code", "sp20", "--roof-load-factor", "1.15"}, {LoadCode::Sp2016, 1.15}}};
  for (const auto& [changes, options, rules] : cases) {
    // Two folders are needed: the program works in the first, the run in this process in the
    // second.
    ScratchDirectory work, reference;
    // The folder named by --dir is made beforehand, relative to the working folder the program is
    // started in.
    std::filesystem::create_directory(work.Path / "reports");
    const CliResult r =
        RunCli(Join(Join(OptionsFor(ExampleBoxes(changes)), {"--combinations", "--dir", "reports"}),
                    options),
               work.Path);
    EXPECT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = SplitLines(r.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Сформирован файл " + CombinationsName);
    EXPECT_EQ(ListNames(work.Path / "reports"),
              (std::set<std::string>{ReportName, CombinationsName}));
    const RunOutcome outcome = RunHere(ExampleBoxes(changes), reference.Path);
    // The comparison is byte for byte, so the file's encoding and line ends are covered along with
    // its numbers.
    EXPECT_EQ(ReadBytes(work.Path / "reports" / PathFromUtf8(CombinationsName)),
              LayOutCombinations(outcome.Input, outcome.Solution, rules, "").Bytes);
  }
}

TEST(CliCombinations, NothingIsWrittenWhenTheRunStopsOnTheInput) {
  ScratchDirectory work;
  // An empty qw ends the run before any output file, so neither the report nor the table may
  // appear.
  const CliResult r =
      RunCli(Join(OptionsFor(ExampleBoxes({{"qw", ""}})), {"--combinations"}), work.Path);
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(
      SplitLines(r.Out),
      (std::vector<std::string>{
          "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.",
          "qw: Нет значения"}));
  EXPECT_TRUE(ListNames(work.Path).empty());
}

TEST(CliCombinations, ATableThatCannotBeWrittenEndsWithStatusThree) {
  ScratchDirectory work;
  std::filesystem::create_directory(work.Path /
                                    PathFromUtf8(CombinationsName));  // a folder in its way
  const CliResult r = RunCli(Join(OptionsFor(ExampleBoxes()), {"--combinations"}), work.Path);
  // The report was written first and is kept, yet the command as a whole fails with 3 because the
  // table is missing.
  EXPECT_EQ(r.Status, 3);
  const std::vector<std::string> lines = SplitLines(r.Out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Расчет успешно выполнен. Сформирован файл " + ReportName);
  // rfind with position 0 matches only at the start of the line, so the reason after the colon is
  // left open.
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

// A row's loads, factors and forces as the JSON gives them, against a row computed in this
// process, number for number; null loads and forces for a row without a combination. A bolts'
// row adds Z, the pull on one branch's bolts and whether they are pulled.
void ExpectForcesAsJson(const json& jr, const DesignCombination& row) {
  // Any failure below then prints the whole JSON row, which tells apart rows checked in the same
  // loop.
  SCOPED_TRACE(jr.dump());
  EXPECT_EQ(jr.contains("Z"), IsAnchorBoltsRow(row.What));
  // The bolt fields are checked before the return for rows without forces, so a bolts' row without
  // a combination must still carry Z and bolt_force, both null.
  if (IsAnchorBoltsRow(row.What)) {
    EXPECT_EQ(jr.at("bolts_in_tension").get<bool>(), BoltsInTension(row));
    if (row.Forces) {
      EXPECT_EQ(jr.at("Z").get<double>(), row.Sought);
      EXPECT_EQ(jr.at("bolt_force").get<double>(), row.BoltForce);
    } else {
      EXPECT_TRUE(jr.at("Z").is_null());
      EXPECT_TRUE(jr.at("bolt_force").is_null());
    }
  }
  // Returning here also guards the code below, which dereferences row.Forces.
  if (!row.Forces) {
    for (const char* key : {"loads", "factors", "M", "N", "Q"}) EXPECT_TRUE(jr.at(key).is_null());
    return;
  }
  std::vector<std::string> labels;
  // The table stores indices of loads and the JSON their labels, so the indices are translated
  // before comparing.
  for (int index : row.Forces->Loads) labels.push_back(DesignLoadLabel(index));
  EXPECT_EQ(jr.at("loads").get<std::vector<std::string>>(), labels);
  // Doubles are compared exactly, so the JSON must print enough digits for each number to read
  // back as the same value.
  EXPECT_EQ(jr.at("factors").get<std::vector<double>>(), row.Forces->Factors);
  EXPECT_EQ(jr.at("M").get<double>(), row.Forces->M);
  EXPECT_EQ(jr.at("N").get<double>(), row.Forces->N);
  EXPECT_EQ(jr.at("Q").get<double>(), row.Forces->Q);
}

// The reason of a «—» in the file's words, null where the row has a combination.
void ExpectReasonAsJson(const json& j, NoRowReason reason, Criterion c) {
  // A null reason and a combination go together; otherwise the wording depends on both the reason
  // and the criterion.
  if (reason == NoRowReason::None)
    EXPECT_TRUE(j.at("reason").is_null()) << j.dump();
  else
    EXPECT_EQ(j.at("reason"), NoRowReasonText(reason, c)) << j.dump();
}

// Checks the rules first, then the loads, the kinds with their rows, and the governing rows. A
// failed ASSERT leaves only this function, and the calling test goes on.
void ExpectTableAsJson(const json& j, const CombinationTable& table) {
  EXPECT_EQ(j.at("code"), LoadCodeName(table.Rules.Code));
  EXPECT_EQ(j.at("roof_load_factor").get<double>(), table.Rules.RoofLoadFactor);
  EXPECT_EQ(j.at("anchor_factor").get<double>(), AnchorFactor(table.Rules));
  ASSERT_EQ(j.at("made"), true);
  // The size checks come before the loops for two reasons: at() throws if the key is absent, while
  // [] on a const json does not check, and equal sizes keep the indices in range for both sides.
  ASSERT_EQ(j.at("loads").size(), DesignLoads.size());
  for (std::size_t i = 0; i < DesignLoads.size(); ++i) {
    const json& load = j["loads"][i];
    EXPECT_EQ(load.at("load"), DesignLoadLabel(static_cast<int>(i)));
    // Sections run from 1 to 4 in the table but from 0 in the JSON arrays, so section 4 is
    // compared with element 3.
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(load.at("M")[s - 1].get<double>(), table.Loads[i].M[s]);
      EXPECT_EQ(load.at("N")[s - 1].get<double>(), table.Loads[i].N[s]);
      EXPECT_EQ(load.at("Q")[s - 1].get<double>(), table.Loads[i].Q[s]);
    }
  }
  ASSERT_EQ(j.at("kinds").size(), table.Kinds.size());
  for (std::size_t k = 0; k < table.Kinds.size(); ++k) {
    const json& jk = j["kinds"][k];
    EXPECT_EQ(jk.at("kind"), KindName(table.Kinds[k]));
    // A ranked kind has no single psi to show, so null is expected; one short-term load has 1.0
    // and the remaining kind 0.9.
    if (table.Kinds[k] == CombinationKind::Ranked)
      EXPECT_TRUE(jk.at("psi").is_null());
    else
      EXPECT_EQ(jk.at("psi").get<double>(),
                table.Kinds[k] == CombinationKind::OneShortTerm ? 1.0 : 0.9);
    ASSERT_EQ(jk.at("rows").size(), table.Rows[k].size());
    for (std::size_t r = 0; r < table.Rows[k].size(); ++r) {
      EXPECT_EQ(jk["rows"][r].at("section"), table.Rows[k][r].Section);
      EXPECT_EQ(jk["rows"][r].at("criterion"), CriterionKey(table.Rows[k][r].What));
      ExpectForcesAsJson(jk["rows"][r], table.Rows[k][r]);
      ExpectReasonAsJson(jk["rows"][r], table.Rows[k][r].Reason, table.Rows[k][r].What);
    }
  }
  ASSERT_EQ(j.at("governing").size(), table.Governing.size());
  for (std::size_t g = 0; g < table.Governing.size(); ++g) {
    const json& jg = j["governing"][g];
    EXPECT_EQ(jg.at("section"), table.Governing[g].Section);
    EXPECT_EQ(jg.at("criterion"), CriterionKey(table.Governing[g].What));
    ExpectReasonAsJson(jg, table.Governing[g].Reason, table.Governing[g].What);
    // A governing entry may hold no rows, one or several, so its rows are counted before they are
    // compared.
    ASSERT_EQ(jg.at("rows").size(), table.Governing[g].Rows.size());
    for (std::size_t r = 0; r < table.Governing[g].Rows.size(); ++r) {
      EXPECT_EQ(jg["rows"][r].at("kind"), KindName(table.Governing[g].Rows[r].Kind));
      ExpectForcesAsJson(jg["rows"][r], table.Governing[g].Rows[r].Row);
    }
  }
}

TEST(CliCombinationsJson, AlwaysHoldsTheTableOfASolvedRunByTheCodeChosen) {
  struct Case {
    std::vector<std::string> Options;
    CombinationRules Rules;
  };
  // The last case gives the code by its full name and joins the factor to its option with an
  // equals sign, so both spellings are covered.
  const Case cases[] = {
      {{}, {}},
      {{"--code", "sp20", "--roof-load-factor", "1.2"}, {LoadCode::Sp2016, 1.2}},
      {{"--code", "СНиП 2.01.07-85", "--roof-load-factor=1.05"}, {LoadCode::Snip1985, 1.05}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Options));
    ScratchDirectory work, reference;
    const CliResult r =
        RunCli(Join(Join(OptionsFor(ExampleBoxes()), {"--json"}), c.Options), work.Path);
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(ListNames(work.Path), std::set<std::string>{ReportName}) << "--json writes no table";
    ASSERT_TRUE(json::accept(r.Out)) << r.Out;
    const json j = json::parse(r.Out);
    // Without --combinations no table file is asked for, so its key is absent, although the table
    // itself is in the JSON.
    EXPECT_FALSE(j.contains("combinations_file"));
    const RunOutcome outcome = RunHere(ExampleBoxes(), reference.Path);
    // The reference table is built from the solved cases and bl of the run in this process, under
    // the rules the options should have chosen.
    ExpectTableAsJson(j.at("combinations"),
                      BuildCombinationTable(outcome.Solution.Cases, outcome.Input.bl, c.Rules));
  }
}

TEST(CliCombinationsJson, TheExampleFramesRowsWithoutACombinationAndItsBoltsRows) {
  ScratchDirectory work;
  const CliResult r = RunCli(Join(OptionsFor(ExampleBoxes()), {"--json"}), work.Path);
  const json j = json::parse(r.Out).at("combinations");
  EXPECT_EQ(j.at("code"), "СНиП 2.01.07-85");
  EXPECT_EQ(j.at("roof_load_factor"), 1.1);
  // At the base, psi = 1: load 1's M of 228.9 outweighs every load that lowers it.
  const json& minM = j["kinds"][0]["rows"][1];
  EXPECT_EQ(minM.at("criterion"), "-Mmax");
  EXPECT_TRUE(minM.at("loads").is_null());
  EXPECT_EQ(minM.at("reason"), "нет сочетаний с M < 0");
  // The anchor bolts' -M rows: 1, 7 (psi = 1) and 1, 4, 5-, 7 (psi = 0.9) keep their forces,
  // but their Z, -9.987 and -18.972, pulls no bolt, so neither governs.
  for (const auto& [kind, loads, z] : {std::tuple{0, json({"1", "7"}), -9.987},
                                       std::tuple{1, json({"1", "4", "5-", "7"}), -18.972}}) {
    // The first index picks the kind, 0 for psi = 1 and 1 for psi = 0.9; row 6 is the bolts' -M
    // row in both.
    const json& row = j["kinds"][kind]["rows"][6];
    EXPECT_EQ(row.at("criterion"), "Nmin-M");
    EXPECT_EQ(row.at("loads"), loads);
    EXPECT_NEAR(row.at("Z").get<double>(), z, 0.0005);
    // The divisor is 1.0 for this frame, so the bolt force equals Z: -9.987 in the first row and
    // -18.972 in the second.
    EXPECT_NEAR(row.at("bolt_force").get<double>(), z / 1.0, 0.0005);
    EXPECT_EQ(row.at("bolts_in_tension"), false);
    // The row has a combination, so it gives no reason; the lack of tension is explained only in
    // the governing entry below.
    EXPECT_TRUE(row.at("reason").is_null());
  }
  const json& bolts = j["governing"][6];
  EXPECT_EQ(bolts.at("criterion"), "Nmin-M");
  EXPECT_TRUE(bolts.at("rows").empty());
  EXPECT_EQ(bolts.at("reason"), "растяжения нет");
  // The +M row pulls them: psi = 0.9 with Z = 477.519 governs.
  const json& pulled = j["governing"][5];
  ASSERT_EQ(pulled.at("rows").size(), 1u);
  EXPECT_EQ(pulled["rows"][0].at("kind"), "psi = 0.9");
  EXPECT_NEAR(pulled["rows"][0].at("Z").get<double>(), 477.519, 0.0005);
  EXPECT_EQ(pulled["rows"][0].at("bolts_in_tension"), true);
}

TEST(CliCombinations, TheCodeAndGammaFAreCheckedAndNamedInTheHelp) {
  ScratchDirectory work;
  // A decimal comma and a zero are refused with the same message, which quotes the text as it was
  // typed.
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--code", "snip2"}, "karkas-cli: нормы \"snip2\" не известны: snip или sp20"},
      {{"--roof-load-factor", "1,1"},
       "karkas-cli: коэффициент надежности gamma_f \"1,1\" не принят: нужно положительное число с "
       "точкой, например 1.1"},
      {{"--roof-load-factor", "0"},
       "karkas-cli: коэффициент надежности gamma_f \"0\" не принят: нужно положительное число с "
       "точкой, например 1.1"},
  };
  for (const auto& [options, message] : refused) {
    const CliResult r = RunCli(Join(OptionsFor(ExampleBoxes()), options), work.Path);
    EXPECT_EQ(r.Status, 2);
    // Only the first line of the error output is compared; whatever follows it is left open.
    EXPECT_EQ(SplitLines(r.Err).front(), message);
    EXPECT_TRUE(ListNames(work.Path).empty());
  }
  const CliResult help = RunCli({"--help"}, work.Path);
  for (const char* text : {"--code НОРМЫ", "СНиП 2.01.07-85", "СП 20.13330.2016",
                           "--roof-load-factor ЧИСЛО", "анкерных болтов"})
    EXPECT_NE(help.Out.find(text), std::string::npos) << text;
}

TEST(CliCombinationsJson, SaysWhyThereIsNoTableAndWhetherTheFileWasWritten) {
  struct Case {
    Boxes Typed;
    std::vector<std::string> Options;
    json Combinations;
    json File;
  };
  // A frame without a solution gives an object with made false and the unsolved cases named, and
  // its file is still written. A run stopped by T = 0 gives null for both. The anchor factor is
  // written as 0.9 / 1.1, about 0.818, because it is compared as an exact double.
  const Case cases[] = {
      {ExampleBoxes(Stiff),
       {"--json", "--combinations"},
       {{"code", "СНиП 2.01.07-85"},
        {"anchor_factor", 0.9 / 1.1},
        {"roof_load_factor", 1.1},
        {"made", false},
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
    // value() falls back to null, so a missing combinations_file key and a null one both pass,
    // whereas at() above requires the combinations key to be present.
    EXPECT_EQ(j.value("combinations_file", json()), c.File);
  }
}

}  // namespace
