#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The firm's own MDF-e (model 58, layout 3.00, road modal) on its way to
// the transmitter: the control row MOV_MDFE (emission settings from the
// NF-e parameters, the access key, the answers the monitor writes), the
// emitter check, the record of one request gathered from the database, the
// MDF-e request and its events (closing, cancellation, driver inclusion),
// the situation query, the folders under the MDF-e root, the print of an
// authorised MDF-e. Every statement runs on the caller's transaction; every
// request is built whole in memory (UTF-8, one element a line, CR LF,
// texts escaped) and saved in one go: a refusal leaves no file.

namespace exchange {

struct CIOTMDFe {
    QString CIOT;
    QString CNPJCPF;  // the contracting party's document, digits only
};

struct MunicipioDescargaMDFe {
    QString cMunDescarga;
    QString xMunDescarga;
    QStringList chNFe;  // the 44 digits of each NF-e unloaded there
};

// The values of one request (the MDF-e and its events), named after the
// element they feed.
struct DadosMDFe {
    int idMdf = 0;
    QString chave;  // "MDFe" + the 44 digits
    QString cUF, tpAmb, tpEmit, serie, nMDF, cMDF, cDV, modal, dhEmi, tpEmis, procEmi, verProc;
    QString UFIni, UFFim, cMunCarrega, xMunCarrega;
    QStringList percurso;  // the states crossed, in order
    // events
    QString dhEvento, cUFFim, cMunEnc, nProt;
    // emit
    QString CNPJ, IE, xNome, xFant, xLgr, nro, xBairro, cMun, xMun, CEP, UF, fone;
    QString CNPJAutXML;
    // road modal
    QString cInt, tara, tpRod, tpCar, placa, UFVeiculo;
    QString CPFCondutor, xNomeCondutor;
    QString taraReboque, capKGReboque, tpCarReboque, placaReboque, UFReboque;
    std::vector<MunicipioDescargaMDFe> descargas;
    std::vector<CIOTMDFe> ciot;
    int qNFe = 0;
    platform::Decimal vCarga, qCarga;
    QString infAdFisco, infCpl;
    QString respCNPJ, respContato, respEmail, respFone;
};

// The route as stored: the states in capitals, each followed by ";", no
// blanks and no empty items ("sp; mg;" gives "SP;MG;").
QString NormalizarPercursoMDFe(const QString& percurso);

// Checks that the company issues MDF-e ("S" in st_emitente_mdfe) and answers
// its CNPJ, which names its transmitter folders. Refused: a company that
// does not issue ("A nossa empresa não está marcada como emitente de
// MDF-e."), a CNPJ that is not 14 digits.
QString ValidarEmitenteMDFe(platform::db::Transaction& tr, int idEmpresa);

// Creates the control row (key from its generator; emitter type 2, layout
// "1.00", road, process 0 / "4") with the NF-e emission form and
// environment of the parameters, or refreshes those two on the existing
// row. Settings left empty are refused with a message.
void GravarMovMDFe(platform::db::Transaction& tr, int idMdf);

// Composes and stores the key (cUF, yymm, CNPJ, 58, series, number,
// emission form, numeric code, check digit) when the control row has none,
// and again, with the same numeric code, while no request was sent and the
// number, series, date or emission form no longer match it. A piece that
// is not digits is refused; nothing partial is stored. No control row:
// nothing happens.
void GerarChaveAcessoMDFe(platform::db::Transaction& tr, int idMdf);

// Gathers the MDF-e. Refused with a message: no control row or key; an
// emitter without address, IE (or "ISENTO"); no vehicle with its wheel and
// body types, no driver; no NF-e, or one without a valid key or delivery
// city (named).
DadosMDFe CarregarDadosMDFe(platform::db::Transaction& tr, int idMdf);

// Over the NF-e linked to the MDF-e: 1 their count, 2 gross weight, 3 total
// value; any other kind 0.
platform::Decimal RetornaTotaisNFeMDFe(platform::db::Transaction& tr, int idMdf, int tipo);

// TAB_PARAMETRO.NM_CAMINHO_RAIZ_MDFE with a final separator; empty when the
// setting is empty.
QString RetornaPastaRaizMDFe(platform::db::Transaction& tr);
// The folder of a kind (1 Envio ... 12 Retorno/OK, the NF-e's kinds) of the
// company under the root; empty for an unknown kind. Creates nothing.
QString RetornaPastaMDFe(int tipo, const QString& raiz, const QString& cnpj);
// "Backup MDFe/<CNPJ>/Autorizados/<yyyymm>/" under the server's data
// folder, each level made when missing. A CNPJ or month that is not digits
// raises std::runtime_error.
QString RetornaPastaBackupMDFe(const QString& cnpj, const QString& mes);

// The texts of the requests (CR LF line ends).
QByteArray MontarXmlMDFe(const DadosMDFe& d);
enum class EventoMDFe { Encerramento = 110112, Cancelamento = 110111, InclusaoCondutor = 110114 };
struct CondutorEventoMDFe {
    QString xNome, CPF;
};
QByteArray MontarEventoMDFe(const DadosMDFe& d, EventoMDFe evento, int sequencia, const CondutorEventoMDFe& condutor = {});
QByteArray MontarConsultaSituacaoMDFe(const DadosMDFe& d);

// The requests, each written into the "Envio" of the MDF-e's company after
// its emitter check; each answers the path written. The MDF-e request
// ("<key>-mdfe.xml") stamps the control row's dispatch (DH_ENVIO_MDFE),
// after which the key no longer changes. Each event has a file of its own
// per type and sequence ("<key>-<type>-<seq>-ped-eve.xml"), so a waiting
// request is never replaced by another; the query is "<key>-ped-sit.xml".
QString GerarArquivoMDFe(platform::db::Transaction& tr, int idMdf);
QString GerarEncerramentoMDFe(platform::db::Transaction& tr, int idMdf);
QString GerarCancelamentoMDFe(platform::db::Transaction& tr, int idMdf);
QString GerarInclusaoCondutorMDFe(platform::db::Transaction& tr, int idMdf, int idCondutor);
QString GerarConsultaSituacaoMDFe(platform::db::Transaction& tr, int idMdf);

// NO_SEQ_EVENTO of the driver's row of the MDF-e; 1 when it is 0 or there
// is no row.
int RetornaSequenciaEventoCondutor(platform::db::Transaction& tr, int idMdf, int idCondutor);

// The closing event of an MDF-e that need not be in the database: the key
// (trimmed: 44 digits with its check digit and model 58), the authorisation
// protocol (15 digits) and the closing city (its IBGE codes). Written into
// the "Envio" of the CNPJ the key carries; answers the path.
QString GerarEncerramentoMDFeAvulso(platform::db::Transaction& tr, const QString& chave, const QString& protocolo, int idCidade);

// Whether the company's MDF-e "Envio" is there and writable (told when not).
// With the answer monitor off it warns "O quorvel Monitor MDFe não está
// instalado neste computador." and "A comunicação com a Receita não
// funcionará." (caption "Atenção") and the request still goes.
bool IniciarMonitorMDFe(platform::db::Transaction& tr, int idEmpresa);

// Prints the authorised MDF-e ("<key>-procMDFe.xml" of its backup month)
// through the document printer. A missing file is told and the print
// stops (SilentAbort); false when the printer did not start.
bool ImprimirMDFe(platform::db::Transaction& tr, int idMdf);

}  // namespace exchange
