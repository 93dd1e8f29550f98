/*
 * Changes the persons marked st_selecionado = 'S' in bulk, or sends them to the sales-force app.
 * The four update actions share one path: check the selection, turn the options into a list of
 * column assignments, and pass it to gravaPessoasSelecionadas, which reads the selection again and
 * writes it on its own transaction. The app action works on the shared IBT_Gen transaction
 * instead, person by person, so what was done for earlier persons is not undone by a later error.
 * Its failure totals are read back from ST_SITUACAO_APP once the loop is over.
 */
#include "people/UnAtualizarPessoas.h"

#include "people/UnAppForcaVenda.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"

#include <QCoreApplication>

using platform::db::Params;
using platform::db::Transaction;
using platform::ui::Icon;
using platform::ui::refuse;

namespace people {

namespace {

// One column of cad_pessoa and what it takes; the names come only from the
// literals of this file.
struct AtribuicaoPessoa {
    // Joined to the statement as text, since a column name cannot be bound. The pointer is not
    // owned, so it has to point at something that outlives the list, as a string literal does.
    const char* coluna;
    QVariant valor;  // null: set to null
};

// Runs twice in an update: on the count, so that a missing selection is reported before any
// complaint about the options, and again on the ids read inside the writing transaction, in case
// the selection was emptied in between.
void exigeSelecaoAtualizar(int quantidade)
{
    if (quantidade <= 0)
        refuse(QStringLiteral("Não existe nenhuma pessoa selecionada para fazer a alteração. Utilize a rotina de Alterar "
                              "Seleção de Pessoas"),
               Icon::Warning);
}

// The ids are read to the end before the caller updates anything, so no cursor is open on
// cad_pessoa while its rows change.
QList<int> pessoasSelecionadasAtualizar(Transaction& tr)
{
    QList<int> ids;
    for (auto r = platform::db::stream(tr, QStringLiteral("select id_pessoa from cad_pessoa where st_selecionado = 'S'"
                                                          " order by id_pessoa"));
         r; r.next())
        ids << r["ID_PESSOA"].asInteger();
    return ids;
}

// Every selected person gets the assignments, one statement each, as one
// unit on a transaction of its own.
void gravaPessoasSelecionadas(const QList<AtribuicaoPessoa>& atribuicoes, const PassoAtualizacao& passo)
{
    auto& c = shared::mainConnection();
    // A refusal for an empty selection leaves before the try block below, so there the transaction
    // relies on its Rollback end action.
    Transaction tr(&c.IBDezeridi, Transaction::EndAction::Rollback);
    const QList<int> ids = pessoasSelecionadasAtualizar(tr);
    exigeSelecaoAtualizar(int(ids.size()));
    // The list must hold at least one assignment, or the statement would have an empty set clause;
    // the callers check this before they get here.
    QString sets;
    Params params;
    int n = 0;
    for (const AtribuicaoPessoa& a : atribuicoes) {
        // The number advances for null values too, which only leaves gaps in the names. For
        // ID_REGIAO_VENDA = 3, ID_CONTA = null and ID_TP_PAGTO = 2 the text is "ID_REGIAO_VENDA =
        // :v0, ID_CONTA = null, ID_TP_PAGTO = :v2", with v0 and v2 bound.
        const QString nome = QStringLiteral("v%1").arg(n++);
        sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(a.coluna) +
                (a.valor.isNull() ? QStringLiteral(" = null") : QStringLiteral(" = :") + nome);
        if (!a.valor.isNull())
            params.push_back({nome, a.valor});
    }
    const QString sql = QStringLiteral("update cad_pessoa set ") + sets + QStringLiteral(" where id_pessoa = :pessoa");
    try {
        int feitos = 0;
        for (int id : ids) {
            // A fresh copy for each person keeps "pessoa" from piling up in the shared list of
            // values.
            Params p = params;
            p.push_back({QStringLiteral("pessoa"), id});
            platform::db::exec(tr, sql, p);
            if (passo)
                passo(++feitos);
        }
        // The commit stays inside the try, so a failing commit is rolled back and passed on like a
        // failing update. The same goes for an exception thrown by `passo`: it undoes the persons
        // already written.
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
}

}  // namespace

// Reads on the shared transaction, not on the one that writes, so the number serves as an early
// check and does not fix who will be changed.
int ContaPessoasSelecionadasAtualizar()
{
    return platform::db::scalarOr<int>(shared::mainConnection().IBT_Gen,
                                       QStringLiteral("select count(*) from cad_pessoa where st_selecionado = 'S'"), {}, 0);
}

void AlteraInformacoesPessoas(const InformacoesPessoas& i, const PassoAtualizacao& passo)
{
    exigeSelecaoAtualizar(ContaPessoasSelecionadasAtualizar());
    QList<AtribuicaoPessoa> a;
    // Zero and negative ids both mean "leave the column alone", so this action cannot clear a
    // column; ApagaInformacoesPessoas does that.
    auto id = [&a](const char* coluna, int valor) {
        if (valor > 0)
            a << AtribuicaoPessoa{coluna, valor};
    };
    id("ID_REGIAO_VENDA", i.regiao1);
    id("ID_REGIAO_VENDA2", i.regiao2);
    id("ID_ST_PESSOA", i.situacao);
    id("ID_TP_PAGTO", i.formaPagto);
    id("ID_PLANO_PAGTO", i.planoPagto);
    id("ID_CENTRO_CUSTO", i.centroCusto);
    id("ID_CONTA", i.conta);
    id("ID_GRUPO_EMPRESA", i.grupo);
    if (!i.categoria.isEmpty())
        a << AtribuicaoPessoa{"CT_CATEGORIA", i.categoria};
    id("ID_TABELA_PRECO", i.tabelaPreco);
    // Values other than 1 and 2 add no assignment, so they count as nothing asked.
    if (i.ativo == 1 || i.ativo == 2)
        a << AtribuicaoPessoa{"ST_ATIVO_INATIVO", i.ativo == 1 ? QStringLiteral("S") : QStringLiteral("N")};
    id("ID_NAT_OPERACAO", i.natureza);
    id("ID_TP_FRETE", i.frete);
    id("ID_TRANSPORTADORA", i.transportadora);
    if (a.isEmpty())
        refuse(QStringLiteral("Marque as informações que serão alteradas"), Icon::Error);
    gravaPessoasSelecionadas(a, passo);
}

void AlteraComissoesPessoas(const ComissoesPessoas& c, const PassoAtualizacao& passo)
{
    exigeSelecaoAtualizar(ContaPessoasSelecionadasAtualizar());
    // The four tables run in parallel with comissionado[] and comissao[]: index k has to mean the
    // same commissioned person in each of them. For k = 1 they give ID_REPRESENTANTE,
    // PO_COMISS_SUPER, ST_CREDITO_FAT2 and ST_COMIISAO_AD2.
    static const char* const pessoa[] = {"ID_VENDEDOR", "ID_REPRESENTANTE", "ID_COMISSIONADO3", "ID_COMISSIONADO4",
                                         "ID_COMISSIONADO5"};
    static const char* const percentual[] = {"PO_COMISSAO", "PO_COMISS_SUPER", "PO_COMISSAO3", "PO_COMISSAO4", "PO_COMISSAO5"};
    static const char* const antecipado[] = {"ST_CREDITO_FAT", "ST_CREDITO_FAT2", "ST_CREDITO_FAT3", "ST_CREDITO_FAT4",
                                             "ST_CREDITO_FAT5"};
    // The seller has no such column; the null entry makes the writing loop skip it.
    static const char* const adicional[] = {nullptr, "ST_COMIISAO_AD2", "ST_COMIISAO_AD3", "ST_COMIISAO_AD4",
                                            "ST_COMIISAO_AD5"};
    // Tells "nothing was asked" from "something was asked but there is nothing to write". With
    // only comissao[2].pagtoAntecipado set, `pedido` is true and the list stays empty, so the call
    // ends without a message and without a write.
    bool pedido = false;
    QList<AtribuicaoPessoa> a;
    for (int k = 0; k < 5; ++k) {
        const ComissaoPessoas& m = c.comissao[k];
        // The seller's `adicional` is left out because it has no column; set alone, it still ends
        // in the refusal below.
        pedido = pedido || c.comissionado[k] > 0 || m.alterar || m.pagtoAntecipado || (k > 0 && m.adicional);
        if (c.comissionado[k] > 0)
            a << AtribuicaoPessoa{pessoa[k], c.comissionado[k]};
    }
    for (int k = 0; k < 5; ++k) {
        const ComissaoPessoas& m = c.comissao[k];
        if (!m.alterar)
            continue;
        // A commission marked to change writes all its terms together: the percentage as given,
        // zero included, and 'N' for each flag that is off. An unticked flag therefore overwrites
        // an 'S' already stored.
        a << AtribuicaoPessoa{percentual[k], platform::db::dec(m.percentual)};
        a << AtribuicaoPessoa{antecipado[k], m.pagtoAntecipado ? QStringLiteral("S") : QStringLiteral("N")};
        if (adicional[k])
            a << AtribuicaoPessoa{adicional[k], m.adicional ? QStringLiteral("S") : QStringLiteral("N")};
    }
    // Has to come before the empty-list test, which would otherwise end the call silently when no
    // field was chosen at all.
    if (!pedido)
        refuse(QStringLiteral("Informe o campo que deseja alterar"), Icon::Warning);
    if (a.isEmpty())
        return;  // only flags without their commission: nothing to write
    gravaPessoasSelecionadas(a, passo);
}

void ApagaInformacoesPessoas(const ApagaInformacoes& x, const PassoAtualizacao& passo)
{
    exigeSelecaoAtualizar(ContaPessoasSelecionadasAtualizar());
    QList<AtribuicaoPessoa> a;
    // The null QVariant is what makes gravaPessoasSelecionadas write "= null" instead of binding a
    // value.
    auto apaga = [&a](bool marcado, const char* coluna) {
        if (marcado)
            a << AtribuicaoPessoa{coluna, QVariant()};
    };
    apaga(x.vendedor, "ID_VENDEDOR");
    apaga(x.regiao1, "ID_REGIAO_VENDA");
    apaga(x.regiao2, "ID_REGIAO_VENDA2");
    apaga(x.situacao, "ID_ST_PESSOA");
    apaga(x.formaPagto, "ID_TP_PAGTO");
    apaga(x.planoPagto, "ID_PLANO_PAGTO");
    apaga(x.conta, "ID_CONTA");
    apaga(x.grupo, "ID_GRUPO_EMPRESA");
    apaga(x.tabelaPreco, "ID_TABELA_PRECO");
    apaga(x.centroCusto, "ID_CENTRO_CUSTO");
    if (a.isEmpty())
        refuse(QStringLiteral("Informe o campo que deseja apagar"), Icon::Warning);
    gravaPessoasSelecionadas(a, passo);
}

void AlteraCreditoPessoas(const CreditoPessoas& c, const PassoAtualizacao& passo)
{
    exigeSelecaoAtualizar(ContaPessoasSelecionadasAtualizar());
    // All the checks come before the list is built, so one bad field stops the whole change, even
    // when the other fields are valid. A value is checked only if its own box is ticked.
    if (!c.alterarLimite && !c.alterarValidade && !c.alterarSituacao)
        refuse(QStringLiteral("Marque as informações que serão alteradas"), Icon::Error);
    // A limit of zero is refused too, so this action cannot be used to remove a credit limit.
    if (c.alterarLimite && c.limite <= platform::Decimal())
        refuse(QStringLiteral("Informe o valor do Limite de Crédito a ser atribuído"), Icon::Error);
    if (c.alterarValidade && !c.validade.isValid())
        refuse(QStringLiteral("Informe a Data de Validade do limite de crédito a ser atribuída"), Icon::Error);
    if (c.alterarSituacao && c.situacao <= 0)
        refuse(QStringLiteral("Informe a Situação do Crédito a ser atribuída"), Icon::Error);
    QList<AtribuicaoPessoa> a;
    if (c.alterarLimite)
        a << AtribuicaoPessoa{"VL_LIMITE_CREDITO", platform::db::dec(c.limite)};
    if (c.alterarValidade)
        a << AtribuicaoPessoa{"DT_VALIDADE_CREDITO", c.validade};
    if (c.alterarSituacao)
        a << AtribuicaoPessoa{"ID_ST_CREDITO", c.situacao};
    gravaPessoasSelecionadas(a, passo);
}

// Gathers in one row what the app needs: the seller and the app ids of the seller, price table,
// payment form and payment plan, plus category and ICMS contributor. The left joins keep the
// person's row when one of these is not found, so the gap shows up as a null field and not as a
// missing person.
bool VerificaCondicoesApp(int idPessoa)
{
    auto& tr = shared::mainConnection().IBT_Gen;
    auto r = platform::db::firstRow(
        tr,
        QStringLiteral("select pe.id_pessoa, pe.id_vendedor, ven.id_vendedor_app_forca_venda as id_app_forca_venda_vendedor,"
                       " ttp.id_app_forca_venda as id_app_forca_venda_tabela_preco,"
                       " ftp.id_app_forca_venda as id_app_forca_venda_forma_pagto,"
                       " tpp.id_app_forca_venda as id_app_forca_venda_plano_pagto,"
                       " pe.id_app_forca_venda as id_app_forca_venda_pessoa, pe.ct_categoria, pe.ct_contribuinte_icms"
                       " from cad_pessoa pe left join cad_pessoa ven on (ven.id_pessoa = pe.id_vendedor)"
                       " left join tab_tabela_preco ttp on (ttp.id_tabela_preco = pe.id_tabela_preco)"
                       " left join fix_tp_pagto ftp on (ftp.id_tp_pagto = pe.id_tp_pagto)"
                       " left join tab_plano_pagto tpp on (tpp.id_plano_pagto = pe.id_plano_pagto)"
                       " where pe.id_pessoa = :pessoa"),
        {{"pessoa", idPessoa}});
    // An id with no row also answers true, so the caller skips it, but there is nothing to mark.
    if (!r)
        return true;
    // Text made only of blanks counts as missing, just like null.
    auto cheio = [&r](const char* campo) { return !r[campo].isNull() && !r[campo].asString().trimmed().isEmpty(); };
    const bool pronto = cheio("ID_VENDEDOR") && cheio("ID_APP_FORCA_VENDA_VENDEDOR") && cheio("ID_APP_FORCA_VENDA_TABELA_PRECO") &&
                        cheio("ID_APP_FORCA_VENDA_FORMA_PAGTO") && cheio("ID_APP_FORCA_VENDA_PLANO_PAGTO") &&
                        cheio("CT_CATEGORIA") && cheio("CT_CONTRIBUINTE_ICMS");
    if (pronto)
        return false;
    // Whether the person already has an app id decides which failure is stored: a failed
    // alteration if so, a failed inclusion if not.
    const bool noApp = cheio("ID_APP_FORCA_VENDA_PESSOA");
    platform::db::exec(tr,
                       QStringLiteral("update cad_pessoa cp set cp.DS_RETORNO_API_APP = null, cp.DS_MENSAGEM_API_APP = :mensagem,"
                                      " cp.ST_SITUACAO_APP = :situacao where cp.id_pessoa = :pessoa"),
                       {{"mensagem", QStringLiteral("Sem as condições para atualizar")},
                        {"situacao", QString::number(noApp ? APP_FALHA_ALTERACAO : APP_FALHA_INCLUSAO)},
                        {"pessoa", idPessoa}});
    // Commits the shared transaction, and with it any other work pending there, so callers should
    // not hold unfinished changes on IBT_Gen.
    tr.commitWork();
    return true;
}

ResultadoAppPessoas AtualizaPessoasSelecionadasApp(bool ignorarAtualizados, const PassoAtualizacao& passo)
{
    exigeSelecaoAtualizar(ContaPessoasSelecionadasAtualizar());
    MostraProgresso();
    // Closes the progress window on every way out, including an exception from the check below or
    // from a person in the loop.
    struct FechaProgressoApp {
        ~FechaProgressoApp() { FechaProgresso(); }
    } fecha;
    VerificaAppForcaVendaHabilitado();
    auto& tr = shared::mainConnection().IBT_Gen;
    // The list is loaded in full first because VerificaCondicoesApp may commit this same
    // transaction in the middle of the loop. The situation kept here is therefore the one from
    // before the run.
    QList<std::pair<int, QString>> pessoas;
    for (auto r = platform::db::stream(tr, QStringLiteral("select pe.id_pessoa, pe.ST_SITUACAO_APP from cad_pessoa pe"
                                                          " where pe.st_selecionado = 'S' order by pe.id_pessoa"));
         r; r.next())
        pessoas << std::pair{r["ID_PESSOA"].asInteger(), r["ST_SITUACAO_APP"].asString().trimmed()};
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Atualizando pessoas selecionadas..."),
                    QStringLiteral("Aguarde o processamento..."), 1, int(pessoas.size()));
    ResultadoAppPessoas res;
    QList<int> processados;
    for (const auto& [id, situacao] : pessoas) {
        IncrementaProgresso();
        // Added before the skips, so `processados` and the calls to `passo` count the persons
        // passed over as well as those sent.
        processados << id;
        if (passo)
            passo(int(processados.size()));
        if (ignorarAtualizados &&
            (situacao == QLatin1String("1") || situacao == QLatin1String("2") || situacao == QLatin1String("4")))
            continue;
        if (VerificaCondicoesApp(id))
            continue;
        // Only persons that meet the conditions get here. A blank app id means the app does not
        // have the person yet, so it is included; otherwise it is altered under that id.
        const QString idApp = platform::db::scalarOr<QString>(
            tr, QStringLiteral("select id_app_forca_venda from cad_pessoa where id_pessoa = :pessoa"), {{"pessoa", id}}, QString());
        if (idApp.trimmed().isEmpty())
            IncluiClienteAppForcaVenda(id);
        else
            AlteraClienteAppForcaVenda(id, idApp.trimmed());
    }
    res.processados = int(processados.size());
    // The failures among the processed persons, counted in slices so that
    // no list of values passes Firebird's limit.
    constexpr int kFatia = 500;
    // With 1200 persons the slices hold 500, 500 and 200 ids. The marker names restart at p0 in
    // each slice, matching the parameter list built along with them.
    for (qsizetype inicio = 0; inicio < processados.size(); inicio += kFatia) {
        const QList<int> fatia = processados.mid(inicio, kFatia);
        QStringList marcas;
        Params params;
        for (int k = 0; k < fatia.size(); ++k) {
            marcas << QStringLiteral(":p%1").arg(k);
            params.push_back({QStringLiteral("p%1").arg(k), fatia[k]});
        }
        for (auto r = platform::db::stream(tr,
                                           QStringLiteral("select cp.st_situacao_app, count(*) as qtde from cad_pessoa cp"
                                                          " where cp.st_situacao_app in ('5','6','7') and cp.id_pessoa in (") +
                                               marcas.join(QLatin1Char(',')) + QStringLiteral(") group by cp.st_situacao_app"),
                                           params);
             r; r.next()) {
            // Each slice gives at most one row per situation, so the totals have to be added up
            // across slices. The where clause lets only 5, 6 and 7 through, which is why the last
            // branch needs no test.
            const int qtde = r["QTDE"].asInteger();
            const QString s = r["ST_SITUACAO_APP"].asString().trimmed();
            if (s == QLatin1String("5"))
                res.falhaInclusao += qtde;
            else if (s == QLatin1String("6"))
                res.falhaAlteracao += qtde;
            else
                res.falhaExclusao += qtde;
        }
    }
    return res;
}

}  // namespace people
