#pragma once

#include <QString>
#include <functional>

// The label and envelope dialogs of a person's address belong to the
// printing area, above this one: the addresses form reaches them through
// this opener, which the printing area registers at start-up. Without one
// the user is told that the printing is not available yet.

namespace people {

// What the dialogs start with: the person, the contact and the address.
struct DadosEnvelope {
    QString nomePessoa;
    QString nomeContato;
    QString logradouro;
    QString numero;
    QString complemento;
    QString bairro;
    QString cidade;
    QString estado;
    QString cep;  // as shown: "01001-000"
};

enum class TipoImpressaoEnvelope {
    Etiqueta,  // the label dialog (not modal)
    Envelope,  // the envelope dialog (modal)
};

using AbreImpressaoEnvelope = std::function<void(TipoImpressaoEnvelope, const DadosEnvelope&)>;
void setAbreImpressaoEnvelope(AbreImpressaoEnvelope abre);

// Opens the dialog through the registered opener, or says it is not available.
void ImprimeEnvelopeEndereco(TipoImpressaoEnvelope tipo, const DadosEnvelope& dados);

// A stored CEP of 8 characters as printed: its first five, "-", the rest.
// Anything else comes back as it is.
QString FormataCEPEnvelope(const QString& cep);

}  // namespace people
