/*
 * Builds the combination table from the solved load cases and streams it straight into the
 * JsonWriter, so the order of calls is the order of keys in the text. WriteForces, WriteBolts and
 * WriteReason write members only and leave the braces to their caller, which lets plain and
 * governing rows share the first two. Where a row has no forces, the same keys are written with
 * null.
 */
#include "ui/cli/combinations_json.h"

#include "combinations/combination_table.h"

static void WriteFirstFourSections(JsonWriter& w, std::string_view key, const PerSection& values) {
  WriteKey(w, key);
  // Takes elements 1 to 4, so that a section's number is its index; element 0 is left out.
  WriteNumbers(w, std::span(values).subspan(1, 4));
}

static void WriteLoads(JsonWriter& w, const DesignLoadForces& loads) {
  WriteKey(w, "loads");
  BeginArray(w);
  // The index picks both the forces and the label, so the array has to follow the numbering of
  // DesignLoadLabel. Rows name their loads through the same function, which lets a reader match
  // them to this list.
  for (int index = 0; index < static_cast<int>(loads.size()); ++index) {
    BeginObject(w);
    WriteMember(w, "load", DesignLoadLabel(index));
    WriteFirstFourSections(w, "M", loads[index].M);
    WriteFirstFourSections(w, "N", loads[index].N);
    WriteFirstFourSections(w, "Q", loads[index].Q);
    EndObject(w);
  }
  EndArray(w);
}

// The loads, their factors and the forces of a row; null loads and forces for «—».
static void WriteForces(JsonWriter& w, const DesignCombination& row) {
  if (!row.Forces) {
    // These are the keys of the full branch below; a key added to one has to be added to the
    // other.
    for (const char* key : {"loads", "factors", "M", "N", "Q"}) WriteMember(w, key, nullptr);
    return;
  }
  WriteKey(w, "loads");
  BeginArray(w);
  for (int index : row.Forces->Loads) WriteString(w, DesignLoadLabel(index));
  EndArray(w);
  WriteKey(w, "factors");
  WriteNumbers(w, row.Forces->Factors);
  WriteMember(w, "M", row.Forces->M);
  WriteMember(w, "N", row.Forces->N);
  WriteMember(w, "Q", row.Forces->Q);
}

// A bolts' row adds Z, the pull Z / bl on one branch's bolts and whether they are pulled;
// null for «—».
static void WriteBolts(JsonWriter& w, const DesignCombination& row) {
  // Rows of other criteria get no bolt keys at all, rather than null ones.
  if (!IsAnchorBoltsRow(row.What)) return;
  if (row.Forces) {
    WriteMember(w, "Z", row.Sought);
    WriteMember(w, "bolt_force", row.BoltForce);
  } else {
    WriteMember(w, "Z", nullptr);
    WriteMember(w, "bolt_force", nullptr);
  }
  // Asked with or without forces, so BoltsInTension has to accept a row whose Forces is empty.
  WriteMember(w, "bolts_in_tension", BoltsInTension(row));
}

// Why a row or a governing entry has no combination, as the file says it; null where it has.
static void WriteReason(JsonWriter& w, NoRowReason reason, Criterion c) {
  if (reason == NoRowReason::None)
    WriteMember(w, "reason", nullptr);
  else
    WriteMember(w, "reason", NoRowReasonText(reason, c));
}

static void WriteRow(JsonWriter& w, const DesignCombination& row) {
  BeginObject(w);
  WriteMember(w, "section", row.Section);
  WriteMember(w, "criterion", CriterionKey(row.What));
  WriteForces(w, row);
  WriteBolts(w, row);
  WriteReason(w, row.Reason, row.What);
  EndObject(w);
}

// One entry can hold several rows, each with its own kind, while the reason belongs to the entry
// as a whole.
static void WriteGoverning(JsonWriter& w, const std::vector<GoverningForces>& governing) {
  WriteKey(w, "governing");
  BeginArray(w);
  for (const GoverningForces& g : governing) {
    BeginObject(w);
    WriteMember(w, "section", g.Section);
    WriteMember(w, "criterion", CriterionKey(g.What));
    WriteKey(w, "rows");
    BeginArray(w);
    for (const GoverningRow& r : g.Rows) {
      BeginObject(w);
      WriteMember(w, "kind", KindName(r.Kind));
      WriteForces(w, r.Row);
      WriteBolts(w, r.Row);
      EndObject(w);
    }
    EndArray(w);
    WriteReason(w, g.Reason, g.What);
    EndObject(w);
  }
  EndArray(w);
}

void WriteCombinationsJson(JsonWriter& w, const RunOutcome& outcome,
                           const CombinationRules& rules) {
  // A null is written rather than nothing, because a key the caller has just written needs a value
  // after it.
  if (outcome.End == RunEnd::StoppedOnInput || outcome.Solution.Cases.empty()) return WriteNull(w);
  const CombinationTable table =
      BuildCombinationTable(outcome.Solution.Cases, outcome.Input.bl, rules);
  BeginObject(w);
  WriteMember(w, "code", LoadCodeName(rules.Code));
  WriteMember(w, "anchor_factor", AnchorFactor(rules));
  WriteMember(w, "roof_load_factor", rules.RoofLoadFactor);
  // The code and both factors are already out, so a table that was not made still says which rules
  // it was tried with.
  if (!table.Made) {
    WriteMember(w, "made", false);
    WriteMember(w, "reason", table.WhyNotMade);
    return EndObject(w);
  }
  WriteMember(w, "made", true);
  WriteLoads(w, table.Loads);
  WriteKey(w, "kinds");
  BeginArray(w);
  // Rows[k] holds the rows of Kinds[k], so the two lists have to keep the same order and length.
  for (std::size_t k = 0; k < table.Kinds.size(); ++k) {
    // psi as before for the two kinds of fixed factor; the ranked kind has none.
    const CombinationKind kind = table.Kinds[k];
    BeginObject(w);
    WriteMember(w, "kind", KindName(kind));
    // OneShortTerm gets 1.0 and every kind other than it and Ranked gets 0.9, so a new kind needs
    // its own branch if its psi differs.
    if (kind == CombinationKind::Ranked)
      WriteMember(w, "psi", nullptr);
    else
      WriteMember(w, "psi", kind == CombinationKind::OneShortTerm ? 1.0 : 0.9);
    WriteKey(w, "rows");
    BeginArray(w);
    for (const DesignCombination& row : table.Rows[k]) WriteRow(w, row);
    EndArray(w);
    EndObject(w);
  }
  EndArray(w);
  WriteGoverning(w, table.Governing);
  EndObject(w);
}
