/*
 * Sends a stored price table and its prices to the sales-force app, and serves the table
 * register's actions on them. AtualizaTabelaApp drives an update: it creates or renames the table
 * in the app, rereads the row for the app id, clears the app's prices and then publishes the
 * current ones if the table qualifies. The calls to the app go through people::ChamaAppForcaVenda,
 * and the outcome of a table or price-row call is stored right after it. The include, change and
 * delete functions answer "OK" or an empty string, so callers learn of a refused call from the
 * return value.
 */
#include "products/UnTabelaPrecoApp.h"
#include "shared/UnDatas.h"

#include "people/UnAppForcaVenda.h"
#include "people/UnAppForcaVendaRegistros.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnShell.h"
#include "shared/UnValoresProduto.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;

namespace products {

namespace {

using people::LeituraRespostaApp;
using people::OperacaoApp;
using people::RespostaAppForcaVenda;

// Wraps people's escaping; the result is placed in the body without further quotes, so the quotes
// must come from there.
QString textoJsonApp(const QString& texto) { return people::EscapaTextoJSON(texto); }

// A number in plain decimal form, no trailing zeros.
QString numeroJsonApp(const Decimal& v)
{
    // Zeros are cut only after a decimal point, since in a whole number they count: "12.500"
    // becomes "12.5", "3.000" becomes "3", and "100" stays as it is.
    QString s = v.toSql();
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        // The loop stops at the point, and a number ending in a point is not valid JSON.
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

QString caminhoTabelaApp(const QString& idApp) { return people::CaminhoAppForcaVenda(QStringLiteral("/tabelas"), idApp); }

// Reads one column of the table row as trimmed text, with empty text as the fallback. The column
// name is pasted into the SQL, because an identifier cannot be a bound parameter, so pass only
// fixed names from the code.
QString campoTabelaApp(int idTabela, const char* coluna)
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction,
                                           QStringLiteral("select %1 from TAB_TABELA_PRECO where ID_TABELA_PRECO = :id")
                                               .arg(QLatin1String(coluna)),
                                           {{QStringLiteral("id"), idTabela}}, QString())
        .trimmed();
}

// Shows the reason, then ends the action with an exception. Callers rely on it not returning: they
// put no return after the call.
[[noreturn]] void recusaTabelaApp(const QString& texto)
{
    platform::ui::messageBox(texto, platform::ui::Icon::Error);
    throw platform::SilentAbort{};
}

}  // namespace

QString IncluiTabelaPrecoAppForcaVenda(int idTabela, const QString& nome)
{
    const RespostaAppForcaVenda r =
        people::ChamaAppForcaVenda(QStringLiteral("POST"), QStringLiteral("/tabelas"), people::CorpoNomeApp(nome),
                                   LeituraRespostaApp::PorNome, people::TextoSucessoApp(OperacaoApp::Inclusao));
    // The outcome is recorded before the result is looked at, so a refused inclusion also leaves
    // its trace. No earlier app id is passed, as a new table has none.
    people::GravaOperacaoApp("TAB_TABELA_PRECO", "ID_TABELA_PRECO", idTabela, OperacaoApp::Inclusao, r);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString AlteraTabelaPrecoAppForcaVenda(int idTabela, const QString& idApp, const QString& nome)
{
    const RespostaAppForcaVenda r =
        people::ChamaAppForcaVenda(QStringLiteral("PUT"), caminhoTabelaApp(idApp), people::CorpoNomeApp(nome),
                                   LeituraRespostaApp::PorNome, people::TextoSucessoApp(OperacaoApp::Alteracao));
    // The current app id goes along, unlike on inclusion, because the table already has one that a
    // failed call must not lose.
    people::GravaOperacaoApp("TAB_TABELA_PRECO", "ID_TABELA_PRECO", idTabela, OperacaoApp::Alteracao, r, idApp);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString ExcluiTabelaPrecoAppForcaVenda(int idTabela, const QString& idApp)
{
    const RespostaAppForcaVenda r =
        people::ChamaAppForcaVenda(QStringLiteral("DELETE"), caminhoTabelaApp(idApp), {}, LeituraRespostaApp::PorPosicao,
                                   people::TextoSucessoApp(OperacaoApp::Exclusao));
    people::GravaOperacaoApp("TAB_TABELA_PRECO", "ID_TABELA_PRECO", idTabela, OperacaoApp::Exclusao, r, idApp);
    return r.ok ? QStringLiteral("OK") : QString();
}

// Takes the app's id of the table, not the local key, and its result tells only whether the app
// accepted the removal.
QString ExcluiPrecoTabelaAppForcaVenda(const QString& idAppTabela)
{
    const RespostaAppForcaVenda r =
        people::ChamaAppForcaVenda(QStringLiteral("DELETE"), caminhoTabelaApp(idAppTabela) + QStringLiteral("/precos/"), {},
                                   LeituraRespostaApp::PorPosicao, people::TextoSucessoApp(OperacaoApp::Exclusao));
    return r.ok ? QStringLiteral("OK") : QString();
}

QString PublicaPrecosTabelaAppForcaVenda(int idTabela, const QDate& hoje)
{
    auto& c = shared::mainConnection();
    // Counts all price rows of the table, whether publishable or not. The difference from the rows
    // processed becomes the warning in the summary.
    const int total = platform::db::scalarOr<int>(
        c.IBTransaction, QStringLiteral("select count(*) from TAB_PRECO_TABELA where ID_TABELA_PRECO = :id"),
        {{QStringLiteral("id"), idTabela}}, 0);
    struct Linha {
        int id;
        QByteArray corpo;
        QString idAppTabela;
    };
    // Rows are gathered completely and the query goes out of scope before the first call to the
    // app, so no cursor stays open during slow network calls and the writes that follow them.
    std::vector<Linha> linhas;
    {
        Rows q = platform::db::open(
            c.IBTransaction,
            QStringLiteral(
                "select tpt.id_preco_tabela, ttp.id_app_forca_venda as id_app_tabela, cp.id_app_forca_venda as id_app_produto,"
                " tpt.vl_preco, cp.vl_atacado, tgp.qt_minima_venda_atacado, cp.dt_ini_promocao, cp.dt_fim_promocao,"
                " cp.vl_promocao, cp.vl_minimo from tab_preco_tabela tpt"
                " inner join tab_tabela_preco ttp on (ttp.id_tabela_preco = tpt.id_tabela_preco)"
                " inner join cad_produto cp on (cp.id_produto = tpt.id_produto)"
                " inner join tab_grupo_produto tgp on (tgp.id_gr_produto = cp.id_gr_produto)"
                " where tpt.id_tabela_preco = :id and tpt.vl_preco > 0 and tpt.st_ativo = 'S'"
                " and (tpt.dt_validade_preco is null or tpt.dt_validade_preco > ") + shared::hojeSql() + QStringLiteral(")"
                " and cp.st_situacao_app in ('1', '2') and tgp.st_situacao_app in ('1', '2')"),
            {{QStringLiteral("id"), idTabela}});
        for (; !q.eof(); q.next()) {
            const Decimal promocao = q["VL_PROMOCAO"].asDecimal();
            const QDate ini = q["DT_INI_PROMOCAO"].isNull() ? QDate() : q["DT_INI_PROMOCAO"].asDate();
            const QDate fim = q["DT_FIM_PROMOCAO"].isNull() ? QDate() : q["DT_FIM_PROMOCAO"].asDate();
            // A promotion runs when its price is above 0 and today lies within its dates, both
            // ends included; a missing date leaves that side open. With a start of 10 May and no
            // end, it runs from 10 May on.
            const bool corre = promocao > Decimal(0) && (!ini.isValid() || hoje >= ini) && (!fim.isValid() || hoje <= fim);
            // The body is put together by hand, so numbers go in unquoted through numeroJsonApp
            // and texts through textoJsonApp. Without a running promotion the price is sent as 0
            // and its validity as empty text; a running one without an end date sends its price
            // with an empty validity.
            QString corpo = QStringLiteral("{\"produto_id\":") + textoJsonApp(q["ID_APP_PRODUTO"].asString().trimmed())
                            + QStringLiteral(",\"preco_varejo\":") + numeroJsonApp(q["VL_PRECO"].asDecimal())
                            + QStringLiteral(",\"preco_atacado\":") + numeroJsonApp(q["VL_ATACADO"].asDecimal())
                            + QStringLiteral(",\"qtd_minima_atacado\":")
                            + numeroJsonApp(q["QT_MINIMA_VENDA_ATACADO"].asDecimal())
                            + QStringLiteral(",\"preco_promocional\":") + numeroJsonApp(corre ? promocao : Decimal(0))
                            + QStringLiteral(",\"validade_promocao\":")
                            + textoJsonApp(corre && fim.isValid() ? fim.toString(QStringLiteral("yyyy-MM-dd")) : QString())
                            + QStringLiteral(",\"preco_minimo\":") + numeroJsonApp(q["VL_MINIMO"].asDecimal())
                            + QLatin1Char('}');
            linhas.push_back({q["ID_PRECO_TABELA"].asInteger(), corpo.toUtf8(), q["ID_APP_TABELA"].asString().trimmed()});
        }
    }
    int processados = 0;
    int publicados = 0;
    // A refused price does not stop the loop: the remaining rows are still sent, and each one gets
    // its own recorded outcome.
    for (const Linha& l : linhas) {
        ++processados;
        const RespostaAppForcaVenda r =
            people::ChamaAppForcaVenda(QStringLiteral("POST"), caminhoTabelaApp(l.idAppTabela) + QStringLiteral("/precos"),
                                       l.corpo, LeituraRespostaApp::PorNome, people::TextoSucessoApp(OperacaoApp::Inclusao));
        // A price row has no situation of its own.
        people::ResultadoApp g{"TAB_PRECO_TABELA", "ID_PRECO_TABELA", l.id, r.ok, r.mensagem};
        g.idApp = QVariant(r.ok ? r.idDados : QString(QLatin1String("")));
        people::GravaResultadoApp(g);
        if (r.ok)
            ++publicados;
    }
    // Success compares only the rows sent. With 10 rows in the table, 8 of them valid and all 8
    // accepted, the text reports 8 prices and warns about 2 products. A table without valid rows
    // also lands here, with 0 prices.
    if (publicados == processados) {
        QString s = QStringLiteral("Atualização dos preços no APP executada sem erros, com %1 preços atualizados.").arg(processados);
        if (processados != total)
            s += QStringLiteral("\r\n\r\nATENÇÃO: %1 produtos desta tabela não foram atualizados no APP por não serem válidos"
                                " para publicação.")
                     .arg(total - processados);
        return s;
    }
    // With 5 rows sent and 3 accepted this reads "apenas 3 de 5"; rows left out by the query are
    // not mentioned.
    return QStringLiteral("Ocorreu uma falha na atualização dos preços no APP e apenas %1 de %2 preços foram atualizados."
                          " Repita a operação e caso necessário solicite ajuda ao suporte da quorvel.")
        .arg(publicados)
        .arg(processados);
}

// Both dates are inclusive and an invalid date sets no limit: a table valid from 1 to 31 March
// qualifies on either of those days. The active flag must be "S", while any restriction flag other
// than "S", including an empty one, counts as unrestricted.
bool TabelaPublicavel(const QDate& inicio, const QDate& fim, const QString& ativa, const QString& restrita,
                      const QDate& hoje)
{
    if (inicio.isValid() && hoje < inicio)
        return false;
    if (fim.isValid() && hoje > fim)
        return false;
    return ativa.trimmed() == QLatin1String("S") && restrita.trimmed() != QLatin1String("S");
}

void AtualizaTabelaApp(int idTabela, const std::function<void(const QString&, bool)>& mostraResumo, const QDate& hoje)
{
    // A table not yet stored has no positive key, and there is nothing to send for it.
    if (idTabela <= 0)
        return;
    people::VerificaAppForcaVendaHabilitado();
    const QString nome = campoTabelaApp(idTabela, "DS_TABELA_PRECO");
    const QString idApp = campoTabelaApp(idTabela, "ID_APP_FORCA_VENDA");
    // An empty app id means the app has not given this table one yet, so the table is created
    // there; otherwise the existing one is changed.
    const QString resultado = idApp.isEmpty() ? IncluiTabelaPrecoAppForcaVenda(idTabela, nome)
                                              : AlteraTabelaPrecoAppForcaVenda(idTabela, idApp, nome);
    // Without the table in the app its prices have nowhere to go, so the action ends here and
    // mostraResumo is not called.
    if (resultado != QLatin1String("OK"))
        return;
    auto& c = shared::mainConnection();
    // The row is read again after the call because an inclusion has just stored a new app id,
    // which idApp above does not hold. IBT_Gen is the transaction that wrote it.
    const Rows t = platform::db::firstRow(
        c.IBT_Gen,
        QStringLiteral("select ID_APP_FORCA_VENDA, DT_VALIDADE_INICIAL, DT_VALIDADE_FINAL, ST_TABELA_ATIVA,"
                       " ST_RESTRITO_USER_CREDENCIADO from TAB_TABELA_PRECO where ID_TABELA_PRECO = :id"),
        {{QStringLiteral("id"), idTabela}});
    if (t.eof())
        return;
    // Removal comes before the check on publication, so a table that has expired, been deactivated
    // or become restricted gets its prices removed from the app and not replaced.
    ExcluiPrecoTabelaAppForcaVenda(t["ID_APP_FORCA_VENDA"].asString().trimmed());
    auto data = [&t](const char* campo) { return t[campo].isNull() ? QDate() : t[campo].asDate(); };
    if (!TabelaPublicavel(data("DT_VALIDADE_INICIAL"), data("DT_VALIDADE_FINAL"),
                          t["ST_TABELA_ATIVA"].asString(), t["ST_RESTRITO_USER_CREDENCIADO"].asString(), hoje))
        return;
    const QString resumo = PublicaPrecosTabelaAppForcaVenda(idTabela, hoje);
    // The flag is taken from the wording: only the success sentence of
    // PublicaPrecosTabelaAppForcaVenda contains "sem erro". Changing either sentence can change
    // what the caller shows.
    if (mostraResumo)
        mostraResumo(resumo, resumo.contains(QLatin1String("sem erro")));
}

void ExcluiTabelaApp(int idTabela)
{
    if (idTabela <= 0)
        return;
    people::VerificaAppForcaVendaHabilitado();
    const QString situacao = campoTabelaApp(idTabela, "ST_SITUACAO_APP");
    if (situacao.isEmpty())
        recusaTabelaApp(QStringLiteral("Este registro não foi cadastrado no APP"));
    // Code 4 marks a table already deleted in the app. Failure codes pass, so a failed deletion
    // can be tried again.
    if (situacao == QLatin1String("4"))
        recusaTabelaApp(QStringLiteral("Este registro já foi excluído no APP"));
    // A table whose inclusion failed can have a situation but no app id; nothing is sent then.
    const QString idApp = campoTabelaApp(idTabela, "ID_APP_FORCA_VENDA");
    if (!idApp.isEmpty())
        ExcluiTabelaPrecoAppForcaVenda(idTabela, idApp);
}

void ExcluiProdutosTabela(int idTabela)
{
    if (idTabela <= 0)
        return;
    const int n = ContaProdutosTabelaPreco(idTabela);
    const QString qtde = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n);
    // The question comes before any write, so answering no leaves the database untouched.
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a exclusão de todos os %1 produtos desta tabela de preços?").arg(qtde)))
        throw platform::SilentAbort{};
    auto& c = shared::mainConnection();
    {
        // The deletion and its log entry belong together. An exception in either skips both the
        // release and the commit below.
        platform::db::Savepoint unidade(c.IBT_Gen);
        platform::db::exec(c.IBT_Gen, QStringLiteral("delete from TAB_PRECO_TABELA where ID_TABELA_PRECO = :id"),
                           {{QStringLiteral("id"), idTabela}});
        GravaLogControle(55, shared::logUser(), idTabela, 0, QDateTime(), shared::agoraEmpresa(), QString(),
                         QString(), 0, &c.IBT_Gen);
        unidade.release();
    }
    c.IBT_Gen.commitWork();
    platform::ui::messageBox(QStringLiteral("Exclusão realizada com sucesso"), platform::ui::Icon::Warning);
}

QString DescricaoSituacaoApp(const QString& situacao)
{
    if (situacao.trimmed().isEmpty())
        return {};
    // The code itself is the fallback, so a situation absent from the lookup table still shows
    // something: "9" without a row gives "9".
    return platform::db::scalarOr<QString>(
               shared::mainConnection().IBTransaction,
               QStringLiteral("select DS_SITUACAO_APP_FORCA_VENDA from FIX_SITUACAO_APP_FORCA_VENDA"
                              " where CD_SITUACAO_APP_FORCA_VENDA = :cd"),
               {{QStringLiteral("cd"), situacao.trimmed()}}, situacao.trimmed())
        .trimmed();
}

// A table not yet stored shows 0 without a count being run.
QString TituloAcoesTabela(int idTabela)
{
    return QStringLiteral(" Ações para os %1 produtos desta tabela").arg(idTabela > 0 ? ContaProdutosTabelaPreco(idTabela) : 0);
}

}  // namespace products
