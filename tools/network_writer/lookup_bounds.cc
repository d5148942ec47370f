// Replays a lookup over a network description and applies the answer's bounds to its results.
#include "tools/network_writer/lookup_bounds.h"

#include <unordered_set>

#include "lemmatizer_library/morfes03/network_slots.h"
#include "platform/text/message_text.h"
#include "platform/text/text.h"

namespace network_writer {
namespace {

// One analysis: at most kOneResultBytes - 1 bytes; the joined answer: at most
// kJoinedResultBytes - 1 bytes.
constexpr std::size_t kLongestAnalysis = fst::kOneResultBytes - 1;
// The joined answer's limit also covers the commas between analyses.
constexpr std::size_t kLongestAnswer = fst::kJoinedResultBytes - 1;

// The text of one side (0 upper, 1 lower) of a label; EPSILON is "".
std::string side_text(const Network& network, int32_t label, int side) {
  // A label of arity 1 has one atom that serves both sides. A longer label holds the upper atom in
  // component 0 and the lower atom in component 1.
  const std::vector<int32_t>& components = network.alphabet.labels.at(label);
  const int32_t atom = components.size() == 1 ? components[0] : components.at(side);
  // Atom 0 (EPSILON) and -1 (OTHER inside a pair) give empty text, so such a side consumes or adds
  // nothing.
  if (atom <= 0) return "";
  std::string text;
  // Atom index 2 names the first element of atoms, hence atom - 2. Each UTF-16 unit becomes one
  // byte of the text.
  for (char16_t c : network.alphabet.atoms.items.at(atom - 2).text) text += static_cast<char>(c);
  return text;
}

// Matches `form` from byte `at` onward. `upper` holds the upper text of the current path and is
// restored after each arc, so one string serves the whole depth-first walk.
void walk_lower(const Network& network, int32_t state, std::string_view form, std::size_t at,
                std::string& upper, std::vector<std::string>& results) {
  const State& s = network.states.at(state);
  if (at == form.size() && s.final) results.push_back(upper);
  for (const Arc& arc : s.arcs) {
    const std::string lower = side_text(network, arc.label, 1);
    // An empty lower side passes without consuming input. Any other lower side must equal the
    // single next byte of the form, so a lower side of two or more bytes never matches.
    if (!lower.empty() && (at >= form.size() || lower != form.substr(at, 1))) continue;
    const std::size_t length = upper.size();
    upper += side_text(network, arc.label, 0);
    walk_lower(network, arc.destination, form, at + lower.size(), upper, results);
    // Cutting `upper` back undoes this arc's upper text before the next sibling arc is tried.
    upper.resize(length);
  }
}

}  // namespace

std::vector<std::string> lookup_analyses(const Network& network, std::string_view form) {
  std::vector<std::string> results;
  std::string upper;
  walk_lower(network, 0, form, 0, upper, results);
  return results;
}

std::vector<LostAnalysis> lost_analyses(const Network& network,
                                        const std::vector<WordEntry>& entries) {
  std::vector<LostAnalysis> lost;
  // The set holds views into the entries' surfaces, so a form listed on several lines is looked up
  // only at its first entry.
  std::unordered_set<std::string_view> seen;
  for (const WordEntry& entry : entries) {
    if (!seen.insert(entry.surface).second) continue;
    std::size_t answer = 0;  // the joined answer's length; 0 while it holds no analysis
    for (std::string& analysis : lookup_analyses(network, entry.surface)) {
      // An analysis that is too long on its own is lost but takes no room in the answer, so later
      // analyses still have the space.
      if (analysis.size() > kLongestAnalysis) {
        lost.push_back({entry.surface, std::move(analysis), true});
      } else if (answer == 0) {
        answer = analysis.size();
      } else if (answer + 1 + analysis.size() > kLongestAnswer) {
        lost.push_back({entry.surface, std::move(analysis), false});
      } else {
        answer += 1 + analysis.size();
      }
    }
  }
  return lost;
}

std::string describe(const LostAnalysis& lost) {
  const auto utf8 = [](const std::string& text) { return platform::printable_ansi(text); };
  return "form \"" + utf8(lost.form) + "\": a lookup cannot give back the analysis \"" +
         utf8(lost.analysis) + "\": " +
         (lost.too_long ? "it is " + std::to_string(lost.analysis.size()) +
                              " bytes long, and an analysis holds at most 199"
                        : std::string("the form's analyses joined by \",\" would pass 239 bytes"));
}

}  // namespace network_writer
