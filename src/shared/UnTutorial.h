#pragma once

#include <QString>

// Help tutorial links: the page of a screen's help button, opened with the
// desktop's browser. Hosts are settings ("Web/Tutoriais", "Web/PortalComex",
// "Web/Confaz"; host names only); a pair without a page, or an empty host,
// opens nothing.

// The address of the page, empty when there is none.
QString EnderecoTutorialFormulario(const QString& nomeFormulario, int topico);
void AbreTutorialFormulario(const QString& nomeFormulario, int topico);
