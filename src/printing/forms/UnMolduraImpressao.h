#pragma once

#include "platform/report/Report.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <QString>
#include <initializer_list>

// What the document layouts share on screen: the preview of a layout (an
// application-modal window that frees the layout when it closes), the
// letterhead rule and the product photo.
namespace printing::forms {

// Shows the layout's preview, application-modal; the layout goes with it.
void MostraPreviewLayout(TfrmRelatorioPadrao* layout, const QString& nome);

// The letterhead rule: with "Imagens/Cab<type>.JPG" under the shared data
// folder the picture is shown in `cabecalho` and every element of the
// company block is switched off; without it the picture is hidden and the
// block prints. True when the picture is used.
bool AplicaPapelTimbrado(platform::report::Element& cabecalho,
                         std::initializer_list<platform::report::Element*> blocoEmpresa, int idNatOperacao);

// The product photo of a code: empty when the file is missing or cannot be
// read as a picture; `invalida` (when given) tells the second case.
QImage FotoProduto(const QString& codigo, bool* invalida = nullptr);

// Money as the layouts print it ("###,###,##0.00").
QString Dinheiro(const platform::Decimal& valor);

}  // namespace printing::forms
