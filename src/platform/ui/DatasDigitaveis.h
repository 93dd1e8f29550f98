#pragma once

#include <QDate>
#include <functional>

namespace platform::ui {

// Date edits typed as a date is written, installed once on the
// application. Left alone, the toolkit types into the section under the
// caret only: a click leaves the caret in a full section, which refuses
// every digit; a separator typed after a section the digits already
// completed skips the next one; and an edit left empty (showing its
// special value text, a date not filled in) drops every digit, as the date
// they would make lies below its least date. With this:
// - the first digit typed since the edit took the focus or was clicked,
//   with no section selected, starts the date at the day;
// - a separator typed right after the digits moved on to the next section
//   is taken as already typed;
// - an empty edit first takes `hoje`, its day selected.
// So "15032026", "15/03/2026" and "1/3/2026" each give 15/03/2026 (or
// 01/03/2026), however the edit was entered; a section selected on purpose
// (Tab, a double click) still takes the digits alone.
void permiteDigitarDatas(std::function<QDate()> hoje);

}  // namespace platform::ui
