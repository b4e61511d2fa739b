#pragma once

#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

// Shows one row of `list` for each of `entries`, and hands each pair to `fill`. Rows are made from
// the template only when the list is longer than ever before; those left over are hidden.
template <class Row, class Entries, class Fill>
void FillRows(std::vector<Handle<Row>>& rows, std::string_view rowTemplate, const Object& list,
              const Entries& entries, Fill fill) {
    while (rows.size() < entries.size()) {
        rows.push_back(Object::Instantiate(rowTemplate, list).template RequireComponent<Row>());
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index < entries.size()) {
            fill(*rows[index], entries[index]);
        }
        rows[index]->SetActive(index < entries.size());
    }
}

}  // namespace game
