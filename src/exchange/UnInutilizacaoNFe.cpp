/*
 * Builds the XML request that voids an unused range of NF-e numbers, drops it in the folder
 * watched by the monitor program and stores its identifier on the mov_nfe_inutil row. That
 * identifier links the steps: it forms the request's Id and file name, and while it is empty the
 * row counts as new. Database access goes through the main connection's transaction, so a request
 * also commits whatever else is pending there. The remaining functions supply the range-size text,
 * the company and environment lists and the lookup on the public portal.
 */
#include "exchange/UnInutilizacaoNFe.h"
#include "platform/core/SharedFile.h"

#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/UnStatusNFe.h"
#include "exchange/UnTipoEmissaoUniNFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnWeb.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

using namespace platform::db;

namespace exchange {

namespace {

Transaction& trInutil() { return shared::mainConnection().IBTransaction; }

// The width is a minimum: 7 at width 3 gives "007", but 1234 stays "1234", so an oversized number
// lengthens the identifier instead of losing digits.
QString zerosInutil(qint64 v, int n) { return QStringLiteral("%1").arg(v, n, 10, QLatin1Char('0')); }

// Only the value is escaped, so callers pass raw text; escaping it beforehand would double the
// entities. The tag name is written as given.
QString elementoInutil(const char* nome, const QString& valor)
{
    const QString n = QLatin1String(nome);
    return QStringLiteral("      <") + n + QLatin1Char('>') + valor.toHtmlEscaped() + QStringLiteral("</") + n + QLatin1Char('>');
}

}  // namespace

QString IdentificadorInutilizacao(const QString& cUF, int ano, const QString& cnpj, int serie, qint64 inicial, qint64 final)
{
    // Pads on the left without truncating, so punctuation or extra digits survive to be caught by
    // the check below.
    const QString doc = cnpj.trimmed().rightJustified(14, QLatin1Char('0'));
    const QString id = cUF.trimmed() + zerosInutil(ano % 100, 2) + doc + QStringLiteral("55") + zerosInutil(serie, 3) + zerosInutil(inicial, 9)
                       + zerosInutil(final, 9);
    // The parts add up to 41 digits: state 2, year 2, CNPJ 14, model 2, series 3 and two numbers
    // of 9. A minus sign, a letter or a wrong total length yields an empty string, which the
    // caller must treat as failure.
    static const QRegularExpression forma(QStringLiteral("^[0-9]{41}$"));
    return forma.match(id).hasMatch() ? id : QString();
}

QString SituacaoInutilizacao(const QString& identificador, const QVariant& resposta, const QString& protocolo)
{
    // Tested before the response, so a row without an identifier is NOVA whatever its other
    // columns hold.
    if (identificador.trimmed().isEmpty())
        return QStringLiteral("NOVA");
    switch (ClassificaInutilizacao(resposta, protocolo)) {
    case SituacaoEvento::Pendente:
        return QStringLiteral("PENDENTE");
    case SituacaoEvento::Registrado:
        return QStringLiteral("AUTORIZADA");
    default:
        return QStringLiteral("REJEITADA");
    }
}

// Both ends count: 10 to 12 gives 3 numbers. A single-number range returns an empty string.
QString TamanhoFaixaInutilizacao(qint64 inicial, qint64 final)
{
    if (final == inicial)
        return QString();
    return QStringLiteral("( A faixa de numeração contém ") + shared::formatMasked(platform::Decimal::fromInt64(final - inicial + 1), QStringLiteral("###,##0"))
           + QStringLiteral(" números )");
}

// Returns the path of the written file, or an empty string when parameter validation or the
// monitor start fails. Broken business rules go through refuse instead, and the code after each
// refusal relies on it not returning.
QString SolicitarInutilizacaoNFe(int idNfeInutil)
{
    auto& tr = trInutil();
    const Rows forma = firstRow(tr, QStringLiteral("select tp.id_forma_emissao_nfe, tot.cd_opcao_tabela from tab_parametro tp"
                                                   " inner join tab_opcao_tabela tot on (tot.id_opcao_tabela = tp.id_forma_emissao_nfe)"));
    if (forma.eof() || forma[1].asString().trimmed() != QLatin1String("1"))
        platform::ui::refuse(QStringLiteral("Só é permitido fazer a inutilização de numeração da NF-e quando o tipo de emissão nas "
                                            "Configurações Gerais do sistema for 1 - Normal."));
    // The state code comes from the company's billing address (st_fatura = 'S'); without its two
    // digits the identifier falls short and is refused further down. The left join keeps the row
    // even when the environment matches no option.
    const Rows r = firstRow(tr,
                            QStringLiteral("select i.ID_EMPRESA, i.DT_INUTIL, i.NO_SERIE_NFE, i.NO_NFE_INICIAL, i.NO_NFE_FINAL, i.DS_MOTIVO_INUTIL,"
                                           " tot.CD_OPCAO_TABELA, pe.NO_CNPJ_CPF,"
                                           " (select first 1 te.cd_estado from cad_end_pessoa cep inner join tab_cidade tc on"
                                           " (tc.id_cidade = cep.id_cidade) inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                                           " where cep.st_fatura = 'S' and cep.id_pessoa = i.id_empresa) as CD_ESTADO"
                                           " from mov_nfe_inutil i inner join cad_pessoa pe on (pe.id_pessoa = i.id_empresa)"
                                           " left join tab_opcao_tabela tot on (tot.id_tabela = 42 and tot.id_opcao_tabela = i.id_ambiente_nfe)"
                                           " where i.id_nfe_inutil = :id"),
                            {{"id", idNfeInutil}});
    if (r.eof())
        platform::ui::refuse(QStringLiteral("Grave a inutilização antes de solicitá-la."));
    const int empresa = r["ID_EMPRESA"].asInteger();
    NfeCompanyContext contexto;
    if (!ValidarParametrosNFe(empresa, true, &contexto))
        return QString();
    AlteraTipoEmissaoUniNFe(contexto.PastaRaizNFe, contexto.CNPJEmpresaNFe, 0);
    const QDate data = r["DT_INUTIL"].asDate();
    const QString cUF = r["CD_ESTADO"].asString().trimmed();
    const QString cnpj = r["NO_CNPJ_CPF"].asString().trimmed();
    const QString id = IdentificadorInutilizacao(cUF, data.year(), cnpj, r["NO_SERIE_NFE"].asInteger(), r["NO_NFE_INICIAL"].asInt64(),
                                                 r["NO_NFE_FINAL"].asInt64());
    if (id.isEmpty())
        platform::ui::refuse(QStringLiteral("O estado, o CNPJ da empresa, a série ou os números não formam o identificador da inutilização."));
    const QString pasta = RetornaPastaUniNFe(1, PastaEmpresaNFe(contexto));
    // Nothing is stored when the monitor is not there to take the request.
    if (!IniciarMonitorDANFE(empresa))
        return QString();
    // The file is named after the identifier, so requesting the same range, series and year again
    // targets the same file.
    const QString nome = id + QStringLiteral("-ped-inu.xml");
    // Series and numbers go unpadded here, unlike in the Id: series 1 is "001" there and "1" in
    // its element. The year is taken from the same date in both places, so the two agree.
    const QStringList linhas = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<inutNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"),
        QStringLiteral("   <infInut Id=\"ID") + id + QStringLiteral("\">"),
        elementoInutil("tpAmb", r["CD_OPCAO_TABELA"].asString().trimmed()),
        elementoInutil("xServ", QStringLiteral("INUTILIZAR")),
        elementoInutil("cUF", cUF),
        elementoInutil("ano", zerosInutil(data.year() % 100, 2)),
        elementoInutil("CNPJ", cnpj.rightJustified(14, QLatin1Char('0'))),
        elementoInutil("mod", QStringLiteral("55")),
        elementoInutil("serie", QString::number(r["NO_SERIE_NFE"].asInteger())),
        elementoInutil("nNFIni", QString::number(r["NO_NFE_INICIAL"].asInt64())),
        elementoInutil("nNFFin", QString::number(r["NO_NFE_FINAL"].asInt64())),
        elementoInutil("xJust", TratarTextoNFe(r["DS_MOTIVO_INUTIL"].asString().trimmed())),
        QStringLiteral("   </infInut>"),
        QStringLiteral("</inutNFe>")};
    // The identifier is updated before the file is written, but committed only afterwards. A
    // failed write throws before the release and the commit, so this function never commits an
    // identifier whose file could not be written.
    Savepoint unidade(tr);
    exec(tr, QStringLiteral("update mov_nfe_inutil set CD_IDENTIFICADOR = :cd where id_nfe_inutil = :id"), {{"cd", id}, {"id", idNfeInutil}});
    QDir().mkpath(pasta);
    // Joined with no separator, so pasta has to end with one.
    const QString arquivo = pasta + nome;
    QString erro;
    if (!platform::writeFileNoFollow(arquivo, (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &erro))
        throw std::runtime_error(erro.toStdString());
    unidade.release();
    tr.commitWork();
    platform::ui::showWarning(QStringLiteral("O arquivo de inutilização foi gerado com sucesso.\rAguarde alguns segundos para verificar a resposta "
                                             "de Receita Estadual.\rPasta: ")
                              + pasta + QStringLiteral("\rArquivo: ") + nome + QLatin1Char('.'));
    return arquivo;
}

namespace {

// The query must return an integer id first and its text second; list order is left to its "order
// by".
QList<QPair<int, QString>> listaInutil(const QString& sql)
{
    QList<QPair<int, QString>> l;
    for (Rows r = open(trInutil(), sql); !r.eof(); r.next())
        l.append({r[0].asInteger(), r[1].asString().trimmed()});
    return l;
}

}  // namespace

QList<QPair<int, QString>> EmpresasInutilizacao()
{
    return listaInutil(QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa"));
}

// Reads option table 42, the same one the request joins to turn the stored environment id into
// tpAmb.
QList<QPair<int, QString>> AmbientesInutilizacao()
{
    return listaInutil(QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 42"
                                      " order by cd_opcao_tabela"));
}

// The CNPJ goes to the clipboard because the address opened does not carry it. For an unknown
// company the clipboard receives an empty string and the page still opens.
void ConsultarInutilizacoesSite(int idEmpresa)
{
    const QString cnpj = scalarOr<QString>(trInutil(), QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :id"),
                                           {{"id", idEmpresa}}, QString())
                             .trimmed();
    shared::copyToClipboard(cnpj);
    shared::openDesktopUrl(QUrl(QStringLiteral("https://www.nfe.fazenda.gov.br/portal/consulta.aspx?tipoConsulta=inutilizacao&tipoConteudo=")));
}

}  // namespace exchange
