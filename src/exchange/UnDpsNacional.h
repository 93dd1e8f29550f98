#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace platform::db {
class Transaction;
}

// The national NFS-e of a service operation: the DPS (service-provision
// declaration, layout 1.01) loaded from the operation, its request key and
// `mov_nfse` row, the lot request file "<key>-env-loterps.xml" (the national
// document, or the Betha envelope for a company of city 4100400) and the
// cancellation event "<key>-ped-cannfse.xml" (101101). Both files go whole
// into the company's NFS-e "Envio" folder; every check runs first, so a
// refusal leaves no file.

namespace exchange {

struct Dps {
    struct RegTrib {
        QString opSimpNac, regEspTrib, regApTribSN;
    };
    struct Prest {
        QString CNPJ, IM, UF;
        RegTrib regTrib;
    };
    struct EndTomador {
        QString xLgr, nro, xBairro, CEP, cMun, xCpl;
    };
    struct Tomador {
        QString CNPJ, IM, xNome, CPF, TipoPessoa;
        EndTomador endereco;
    };
    struct EndObra {
        QString CEP, cMun, xBairro, xCpl, xLgr, nro, UF, Cidade;
    };
    struct Obra {
        QString inscImobFisc, cObra;
        EndObra endereco;
    };
    struct CServ {
        QString cTribNac, xDescServ, cTribMun, cNBS, cIntContrib, IncluirDadosObra;
        Obra obra;
    };
    struct Valores {
        platform::Decimal ValorNF;
        QString tribISSQN, tpRetISSQN;
        platform::Decimal pAliq, vRetIRRF, vRetCSLL;
        platform::Decimal pTotTribSN, pTotTribFed, pTotTribEst, pTotTribMun;
    };

    QString Id, Versao = QStringLiteral("1.01"), tpAmb;
    QDateTime dhEmi;
    QString verAplic, serie, nDPS;
    QDate dCompet;
    QString tpEmit = QStringLiteral("1"), cLocEmi;
    Prest prest;
    Tomador toma;
    QString cLocPrestacao;
    CServ cServ;
    Valores valores;
    QString LoteNFSe;
    QString fuso;  // the firm's UTC offset ("-03:00") the date-times carry
};

// "1" unless the regime code is 2 or 3.
QString NormalizaOpSimpNac(const QString& codigo);

// Left-padded with "0" to the width, or its last `largura` characters.
QString PreencherZerosEsquerda(const QString& texto, int largura);

// The check digit of a 49-digit request-key body (weights
// 4329876543298765432987654329876543298765432987654 from the left, 11 minus
// the remainder, 0 for a remainder below 2); -1 for any other text.
int DigitoChaveEnvioDps(const QString& corpo);

// The random part of the next request key (tests fix it).
void setAleatorioChaveDps(std::function<int()> gerador);

// A request key: "NFS", the city (7), the environment (1), the inscription
// type (1 CPF, 2 CNPJ), the CNPJ or CPF (14), the document number (13),
// the month of issue ("yyMM"), a random part (9) and the check digit.
// Empty when a piece is not digits.
QString ComporChaveEnvioNFSe(const QString& municipio, const QString& ambiente, const QString& tipo, const QString& cnpj,
                             const QString& numero, const QDate& emissao);

// A CNPJ or a key that can name a folder or a file: ASCII letters and
// digits only, not empty.
bool NomeArquivoNFSe(const QString& s);

// The company's one model-95 counter (the NFS-e lot), or the refusal that
// names what is wrong.
void ConfereContadorLoteNFSe(platform::db::Transaction& tr, int empresa);
// The company's next NFS-e lot number, taken and advanced in one statement.
QString ProximoLoteNFSe(platform::db::Transaction& tr, int empresa);

// Registers the operation's national request (key, lot, send time) unless
// it has one, and loads its DPS. A lot counter that is missing or
// ambiguous, or a key that cannot be complete, is refused before any row.
Dps CarregarDps(platform::db::Transaction& tr, int idNfComercio);

// The XML of the lot request of a DPS: the national document, or the
// Betha envelope when `cLocEmi` is 4100400.
QByteArray GerarXmlDps(const Dps& dps);

// Writes the lot request of the operation; returns the file (empty: the
// operation was not found).
QString GerarLoteDpsNacional(int idNfComercio);

// The cancellation request of a national NFS-e.
struct PedidoCancelamentoNFSe {
    QString versao = QStringLiteral("1.01");
    QString Id, tpAmb, verAplic;
    QDateTime dhEvento;
    QString CNPJAutor, chNFSe, nPedRegEvento = QStringLiteral("001"), cLocEmi;
    QString xDesc = QStringLiteral("Cancelamento de NFS-e"), cMotivo = QStringLiteral("1"), xMotivo;
    QString idEvento, nDFe;
    QString fuso;
};
QByteArray GerarXmlCancelamentoNFSe(const PedidoCancelamentoNFSe& ped);

// Writes the cancellation event of the operation's NFS-e; the reason must
// have 15 to 255 characters. Empty: the operation has no NFS-e row.
QString GerarCancelamentoNFSeNacional(int idNfComercio, const QString& motivo);

// The backup folder of the authorised NFS-e with that access key: the base
// ("NFSe/pastaBackup" of the workstation's ini for kind 0, the server ini's
// folder for kind 1), "Backup NFSe", the company's CNPJ, "Autorizados" and
// the month of authorisation ("yyyyMM"), each level made when missing.
// Empty when no NFS-e has the key, it has no authorisation time or the
// CNPJ is not 14 letters or digits.
QString RetornaPastaBackupNFSe(const QString& chaveAcesso, int tipoBase);

// Prints the authorised NFS-e of the operation through the document printer
// from its returned XML ("-ret-loterps.xml" of the lot, "-sitnfse.xml" of
// the situation query), with the cancellation arguments when its
// cancellation is authorised. A file in neither backup folder is told and
// nothing is started. False when nothing was printed.
bool ImprimirNFSeRetornoLote(int idNfComercio);
bool ImprimirNFSeRetornoConsulta(int idNfComercio);

// Registers the national writer and cancellation with the dispatcher and
// the cancellation dialog.
void InstalaNFSeNacional();

}  // namespace exchange
