/*
 * Derives names and positions from the item tables. The field names are built from a row's hand
 * model instead of being stored, and the three lookups scan from the front, returning the first
 * match's position or nullopt for an unknown name.
 */
#include "game/interaction/held_items.h"

#include <cctype>

namespace game {

namespace {
std::string prefixed(const char* prefix, const HeldItemKind& kind) {
  std::string m = kind.model;
  // Only the first letter changes: hammare gives haveHammare, while safeKey keeps its case and
  // gives havesafeKey.
  if (m == "avbitare" || m == "hammare") m[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(m[0])));
  return prefix + m;
}

template <std::size_t N>
std::optional<std::size_t> indexIn(const std::array<const char*, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return i;
  return std::nullopt;
}
}  // namespace

std::string haveFieldName(const HeldItemKind& kind) { return prefixed("have", kind); }
std::string templateFieldName(const HeldItemKind& kind) { return prefixed("new", kind); }

std::optional<std::size_t> heldItemIndex(std::string_view model) {
  for (std::size_t i = 0; i < kHeldItems.size(); ++i)
    if (model == kHeldItems[i].model) return i;
  return std::nullopt;
}

std::optional<std::size_t> nameTextIndex(std::string_view name) { return indexIn(kNameTexts, name); }
std::optional<std::size_t> hintTextIndex(std::string_view name) { return indexIn(kHintTexts, name); }

}  // namespace game
