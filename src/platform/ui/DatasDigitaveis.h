#pragma once

#include <QDate>
#include <functional>

namespace platform::ui {

// A date edit left empty shows its special value text (a date field not
// filled in): the toolkit then drops every digit typed, as the date the
// digits would make lies below the edit's least date. Installed once on
// the application, a digit typed into such an edit first puts `hoje` there
// with its first section selected, so the digits typed go in one section
// after the other ("15032026" is 15/03/2026), as in a filled date edit.
void permiteDigitarDatasVazias(std::function<QDate()> hoje);

}  // namespace platform::ui
