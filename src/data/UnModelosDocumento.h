#pragma once

#include "data/UnDmDezeridi.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Print models and printer families: the printer type's name and parameter
// box of a model, the printer chosen for it from the system's print queues,
// the arrows of copies and margins, and the control codes of a family kept
// as "27;69;" byte lists.

namespace data {

// The system's print queues, as the screens see them (the forms library
// implements it over the platform's printer list; tests use stand-ins).
class FilasImpressao {
public:
    virtual ~FilasImpressao() = default;
    // The printer the user confirms in the printer dialog, starting at the
    // one given; nothing when he cancels.
    virtual std::optional<QString> escolheImpressora(const QString& atual) = 0;
};

// The print queues installed at start-up (null until then: the printer
// button then offers nothing to choose).
FilasImpressao* filasImpressao();
void setFilasImpressao(FilasImpressao* filas);

// "Matricial" for "M", "Laser / DeskJet" for "L", empty otherwise.
QString NomeTipoImpressora(const QString& tpImpressora);

// The parameter box a model's printer type shows.
enum class CaixaImpressora { Nenhuma, Matricial, Laser };
CaixaImpressora CaixaParametrosImpressora(const QString& tpImpressora);

// The printer button: with a printer confirmed, the current model goes into
// edit (unless already editing or inserting) and takes its name; a cancelled
// dialog changes nothing. True when a printer was chosen.
bool SelecionaImpressoraModelo(platform::db::DataSet& modelos, FilasImpressao& filas);

// An arrow of copies or margins: edit unless editing or inserting, the
// column as an integer (empty reads 0) plus the step, no bounds.
void AvancaValorModelo(platform::db::DataSet& modelos, const QString& campo, int passo);

}  // namespace data
