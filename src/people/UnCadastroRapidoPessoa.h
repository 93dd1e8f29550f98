#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Quick registration of a legal person from its CNPJ: the checks of the
// dialog, the values the new person row takes before its first save, and
// the company-registry lookup after it.

namespace people {

// The eight category boxes of the dialog, in its order.
struct CategoriasRapidas {
    bool cliente = false;        // CT_CLIENTE
    bool fabricante = false;     // CT_FABRICA
    bool nossaEmpresa = false;   // CT_EMPRESA (the box is always disabled)
    bool vendedor = false;       // CT_REPRESENT
    bool fornecedor = false;     // CT_FORNECEDOR
    bool transportador = false;  // CT_TRANSPORT
    bool funcionario = false;    // CT_FUNCIONARIO
    bool motorista = false;      // CT_OUTROS
    bool alguma() const
    {
        return cliente || fabricante || nossaEmpresa || vendedor || fornecedor || transportador || funcionario
               || motorista;
    }
};

// The text of the CNPJ edit reduced to letters and digits, upper case.
QString LimpaCNPJRapido(const QString& texto);

// The checks of "Capturar os Dados e Incluir a Pessoa" in their order
// (empty CNPJ, no category, not 14 characters, then the document check
// with its duplicate policy). Shows the message and aborts on a refusal;
// returns the CNPJ to store.
QString ValidaCadastroRapido(const QString& texto, const CategoriasRapidas& categorias);

// Column -> value of the new person before its save. The provisional name
// (the lookup replaces it) is the clipboard's text, its first 50
// characters, when it holds any, else the CNPJ itself.
QList<QPair<QString, QVariant>> CamposPessoaRapida(const QString& cnpj, const CategoriasRapidas& categorias,
                                                   const QString& areaTransferencia = {});

// The registry lookup of the saved person: true when its data came
// (statuses 0 and 10); otherwise, a service that failed or could not be
// reached included, "Não foi possível capturar os dados com este CNPJ." is
// shown and the person stays as saved.
bool CapturaDadosEmpresa(int idPessoa, int idUsuario);

}  // namespace people
