#include "commercial/UnAlterarOperacoes.h"

#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnFuncoesComissao.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/core/Abort.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

namespace commercial {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::exec;
using platform::db::firstRow;
using platform::db::open;

namespace {
constexpr int kEventoMudancaFaseLote = 13;
}

std::vector<OperacaoAlteravel> PesquisaOperacoesAlteracao(Transaction& tr, const CriteriosAlteracaoOperacoes& c)
{
    if (c.periodo && !c.emissaoInicial.isValid())
        platform::ui::refuse(QStringLiteral("Data inicial de emissão não informada !"));
    if (c.periodo && !c.emissaoFinal.isValid())
        platform::ui::refuse(QStringLiteral("Data final de emissão não informada !"));
    QString sql = QStringLiteral(
        "select mc.id_nf_comercio, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.dt_emissao, mc.vl_total_nf, cp.nm_pesquisa,"
        " fs.ds_situacao_orcamento, mc.id_tp_mov_estoque from mov_nf_comercio mc"
        " inner join tmp_nat_operacao_usuario tmp on (tmp.id_nat_operacao = mc.id_nat_operacao and tmp.id_usuario = :usuario)"
        " inner join cad_pessoa cp on (cp.id_pessoa = mc.id_destinatario_remetente)"
        " left join fix_situacao_orcamento fs on (fs.id_situacao_orcamento = mc.id_situacao_orcamento)"
        " where 1 = 1");
    Params p{{"usuario", c.codusuario}};
    auto condicao = [&](const std::optional<int>& valor, const char* coluna, const char* nome) {
        if (!valor)
            return;
        sql += QStringLiteral(" and mc.") + QLatin1String(coluna) + QStringLiteral(" = :") + QLatin1String(nome);
        p.emplace_back(QString::fromLatin1(nome), *valor);
    };
    condicao(c.empresa, "id_empresa", "empresa");
    condicao(c.natureza, "id_nat_operacao", "natureza");
    condicao(c.fase, "id_situacao_orcamento", "fase");
    condicao(c.formaPagto, "id_tp_pagto", "pagto");
    if (c.periodo) {
        sql += QStringLiteral(" and mc.dt_emissao between :inicio and :fim");
        p.emplace_back(QStringLiteral("inicio"), c.emissaoInicial);
        p.emplace_back(QStringLiteral("fim"), c.emissaoFinal);
    }
    sql += QStringLiteral(" order by mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal");
    std::vector<OperacaoAlteravel> lista;
    for (Rows r = open(tr, sql, p); !r.eof(); r.next()) {
        OperacaoAlteravel o;
        o.id = r[0].asInteger();
        o.serie = r[1].asString();
        o.numero = r[2].isNull() ? QVariant() : QVariant(r[2].asInteger());
        o.emissao = r[3].asDate();
        o.valor = r[4].isNull() ? Decimal() : r[4].asDecimal();
        o.cliente = r[5].asString();
        o.fase = r[6].asString();
        o.tipoMovEstoque = r[7].asInteger();
        lista.push_back(std::move(o));
    }
    return lista;
}

TotaisSelecao SomaSelecao(const std::vector<OperacaoAlteravel>& lista)
{
    TotaisSelecao t;
    for (const auto& o : lista) {
        ++t.total;
        t.valorTotal += o.valor;
        if (o.seleciona == QLatin1String("S")) {
            ++t.selecionadas;
            t.valorSelecionadas += o.valor;
        } else {
            ++t.naoSelecionadas;
            t.valorNaoSelecionadas += o.valor;
        }
    }
    return t;
}

void VerificaAlteracaoOperacoes(const AlteracaoOperacoes& a, int selecionadas)
{
    if (!a.fase && !a.dataFase.isValid() && !a.recalcularVencimentos && !a.dataBaixa.isValid() && !a.conta && !a.baixar)
        platform::ui::refuse(QStringLiteral("Indique as informações a serem atualizadas"));
    if (a.baixar && !a.dataBaixa.isValid())
        platform::ui::refuse(QStringLiteral("Informe a Data da Baixa do Pagamento!"));
    if (a.fase && !a.dataFase.isValid())
        platform::ui::refuse(QStringLiteral("Informe a data da Alteração da Fase!"));
    if (selecionadas < 1)
        platform::ui::refuse(QStringLiteral("Nenhuma Operação Selecionada !"));
}

void AlteraOperacao(Transaction& tr, int id, const AlteracaoOperacoes& a)
{
    Rows op = firstRow(tr, QStringLiteral("select id_situacao_orcamento from mov_nf_comercio where id_nf_comercio = :id"),
                       {{"id", id}});
    if (op.eof())
        return;
    const int faseAnterior = op[0].isNull() ? 0 : op[0].asInteger();
    const bool semFaseAnterior = op[0].isNull();

    if (a.fase) {
        exec(tr, QStringLiteral("update mov_nf_comercio set id_situacao_orcamento = :fase, dt_situacao_orcamento = :data"
                                " where id_nf_comercio = :id"),
             {{"fase", *a.fase}, {"data", a.dataFase}, {"id", id}});
        if (semFaseAnterior || faseAnterior != *a.fase)
            GravaLogMudancaFase(kEventoMudancaFaseLote, *a.fase, faseAnterior, id, &tr);
        finance::AtualizaEntregaComissao(tr, id, QString::number(*a.fase));
    }

    const bool recalcula = a.recalcularVencimentos && a.fase && a.dataFase.isValid();
    if (a.conta || a.baixar || recalcula) {
        struct Parcela {
            int id;
            QString documento;
            QDate emissao, vencimento;
        };
        std::vector<Parcela> parcelas;
        for (Rows r = open(tr,
                           QStringLiteral("select id_financeiro, no_documento, dt_emissao, dt_vencto from mov_financeiro"
                                          " where id_nf_comercio = :id order by id_financeiro"),
                           {{"id", id}});
             !r.eof(); r.next())
            parcelas.push_back({r[0].asInteger(), r[1].asString(), r[2].asDate(), r[3].asDate()});
        for (const Parcela& f : parcelas) {
            if (a.baixar && ExcluiComissaoFinanceiro(f.id, &tr) != 0) {
                platform::ui::messageBox(QStringLiteral("Não foi possível fazer a baixa do documento.") + f.documento,
                                         platform::ui::Icon::Warning);
                continue;
            }
            QStringList sets;
            Params p{{"id", f.id}};
            if (a.conta) {
                sets << QStringLiteral("id_conta = :conta");
                p.emplace_back(QStringLiteral("conta"), *a.conta);
            }
            if (recalcula && f.emissao.isValid() && f.vencimento.isValid()) {
                // The installment keeps its term in days, counted from the phase date.
                sets << QStringLiteral("dt_vencto = :vencto");
                p.emplace_back(QStringLiteral("vencto"), a.dataFase.addDays(f.emissao.daysTo(f.vencimento)));
            }
            if (!sets.isEmpty())
                exec(tr, QStringLiteral("update mov_financeiro set ") + sets.join(QStringLiteral(", "))
                             + QStringLiteral(" where id_financeiro = :id"),
                     p);
            if (a.baixar) {
                // Settled as any document is; one already settled keeps its date.
                finance::BaixaDocumento b;
                b.idFinanceiro = f.id;
                b.data = a.dataBaixa;
                finance::GravaBaixaDocumento(tr, b);
            } else {
                DefineCalculoComissaoFinanceiro(f.id, &tr);
            }
        }
        if (a.conta)
            exec(tr, QStringLiteral("update mov_nf_comercio set id_conta = :conta where id_nf_comercio = :id"),
                 {{"conta", *a.conta}, {"id", id}});
    }
}

ResultadoLote AlteraOperacoes(const std::vector<int>& ids, const AlteracaoOperacoes& a)
{
    VerificaAlteracaoOperacoes(a, int(ids.size()));
    ResultadoLote r;
    for (int id : ids) {
        try {
            Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
            AlteraOperacao(tr, id, a);
            tr.commit();
            r.feitos.push_back(id);
        } catch (const platform::SilentAbort&) {
            r.recusados.emplace_back(id, QString());
        } catch (const std::exception& e) {
            r.recusados.emplace_back(id, QString::fromUtf8(e.what()));
        }
    }
    platform::ui::messageBox(TextoResultadoLote(QStringLiteral("Processamento Concluido."), r), platform::ui::Icon::Warning);
    return r;
}

OpcoesLista NaturezasAlteracao(Transaction& tr, bool porCodigo)
{
    return LeOpcoes(tr, porCodigo ? QStringLiteral("select id_nat_operacao, cd_interno from tab_nat_operacao order by cd_interno")
                                  : QStringLiteral("select id_nat_operacao, nm_natureza_interno from tab_nat_operacao"
                                                   " order by nm_natureza_interno"));
}

OpcoesLista ContasCobranca(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_conta, nm_conta from cad_conta order by nm_conta"));
}

}  // namespace commercial
