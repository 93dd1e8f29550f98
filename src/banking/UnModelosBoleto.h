#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

// The collection models of the boletos the firm prints itself (1 to 13,
// 15 to 19 and 21): how each numbers a title, how it prints the
// beneficiary code and the nosso número, which stored numbers a second
// copy accepts, and the instruction text. One table of rules, plain
// functions over plain values.
namespace banking {

// The account's values the models read (trimmed as loaded).
struct ContaModelo {
    int modelo = 0;
    QString banco;
    QString agencia, dvAgencia, agenciaDv, conta, dvConta;
    QString cedente;
    QString carteira;     // wallet code (CD_CARTEIRA)
    QString sgCarteira;   // wallet as printed (SG_CARTEIRA)
    QString fixo;         // fixed leading part of the nosso número
    QString stImprimeBoleto;
};

// What the numbering step leaves.
struct Numeracao {
    QString docCobranca;   // the collection number the free field reads
    QString gravado;       // what NO_DOC_COBRANCA holds once the step is done
    QString nossoNumero;   // as printed
};

// True for the models the system prints itself.
bool modeloComBoleto(int modelo);

// The title's number from the account's counter value.
Numeracao numeraTituloNovo(const ContaModelo& c, qint64 proximo, const QDate& emissao, const QDate& vencimento);

// A second copy: the stored number, converted when it has the length of a
// format the model knows.
Numeracao numeraSegundaVia(const ContaModelo& c, const QString& armazenado, const QDate& vencimento);

// The beneficiary code as printed; model 10 prints the free field's
// complementary digit.
QString codigoCedenteImpresso(const ContaModelo& c, const QString& digitao = {});

// True when a nosso número of that length is accepted by the model
// (models 17 and 18 accept any).
bool formatoAceito(int modelo, const QString& nossoNumero);
QString mensagemFormatoIncompativel(int modelo);

// Models 1, 4 to 10 and 21 put a second copy's number into the movement
// form's nosso-número field.
bool focaNossoNumeroNaSegundaVia(int modelo);

// Refuses an account whose fields that enter the model's digits hold
// anything but digits, naming the field.
void verificaCamposNumericos(const ContaModelo& c);

// The placeholders of an instruction text.
struct ValoresInstrucao {
    int modelo = 0;
    QDate vencimento;
    int poMulta = 0;
    platform::Decimal poJuros;
    platform::Decimal vlDocumento;
    platform::Decimal vlAdicionalMulta;
    bool boletoBranco = false;
};
QString SubstituiMarcadoresInstrucao(const QString& texto, int dias, const ValoresInstrucao& v);

// The whole instruction text: the two coded instructions, interest and fine
// lines, then the title's own text.
QString MontaInstrucoes(const QString& instrucao1, int dias1, const QString& instrucao2, int dias2,
                        const QString& instrucaoTitulo, const ValoresInstrucao& v);

// A CEP written "#####-###" with its leading zero; a CEP that is no number
// of up to eight digits comes back as stored.
QString formataCep(const QString& cep);

}  // namespace banking
