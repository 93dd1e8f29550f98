#pragma once

#include "printing/forms/UnLayoutComposto.h"

#include <QString>

// What the separation lists, the service orders and the technical-visit
// quotes share: captions, captioned values, the page footer with the
// system's and the firm's names, the document's title and address lines.
namespace printing::forms::servico {

// Screen pixels of the older layouts (96 a inch) in tenths of a millimetre.
constexpr int px(int pixels) { return (pixels * 254 + 48) / 96; }

// A bold caption.
platform::report::Element& rotulo(platform::report::Band& b, int x, int y, int w, const QString& texto);
// A caption followed by a named value (the value `largura` wide).
platform::report::Element& campo(ParteLayout& p, platform::report::Band& b, int x, int y, const QString& titulo,
                                 int larguraRotulo, const char* nome, int largura);
// A named memo that wraps and grows its band.
platform::report::Element& memo(ParteLayout& p, platform::report::Band& b, int x, int y, int w, int h,
                                const char* nome);

// The page footer: a line, the date, the time, the page, the system's
// name "Quorvel Zodurad" and the firm's name of the parameters.
platform::report::Band& RodapeSistema(ParteLayout& p);

// A row's text, trimmed.
QString textoDe(const platform::db::Rows& r, const char* campo);
// A row's date as "dd/MM/yyyy" and time as "hh:mm"; empty when null.
QString dataDe(const platform::db::Rows& r, const char* campo);
QString horaDe(const platform::db::Rows& r, const char* campo);

// Street + " Nº " + number + " " + complement, trimmed each.
QString RuaNumeroComplemento(const QString& rua, const QString& numero, const QString& complemento);
// Each part after the first joined by its separator, only when not empty.
QString Juntos(std::initializer_list<std::pair<const char*, QString>> partes);

}  // namespace printing::forms::servico

namespace printing::forms {

// Registers the opening routines of RM2 to RM6, OS1 to OS5, OSE, ORS1 and
// ORS2 with the print of the operation.
void InstalaImpressaoServicos();

}  // namespace printing::forms
