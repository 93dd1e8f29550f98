#include "finance/UnAntecipacao.h"

#include "finance/UnNovoDocumentoFinanceiro.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

#include <map>

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace finance {

namespace {
RecusaBaixaLote erroAn(const QString& t) { return RecusaBaixaLote{t, QString(), true}; }
}  // namespace

QString TextoTarifaBancaria(const Decimal& total, const Decimal& liquido)
{
    const Decimal tarifa = total - liquido;
    const Decimal percentual = total.isZero() ? Decimal() : (tarifa / total * Decimal(100)).rounded(2);
    return QStringLiteral("Valor cobrado pelo banco: ") + shared::formatMasked(tarifa, QStringLiteral("###,###,##0.00"))
         + QStringLiteral(" (") + shared::formatMasked(percentual, QStringLiteral("##0.00")) + QStringLiteral("%)");
}

std::optional<RecusaBaixaLote> ValidaEntradasAntecipacao(const EntradasAntecipacao& e)
{
    if (!e.motivoAntecipacao)
        return erroAn(QStringLiteral("Informe o Motivo da antecipação destes documentos."));
    if (!e.motivoRecebimento)
        return erroAn(QStringLiteral("Informe o Motivo do recebimento a ser criado."));
    if (!e.emissao.isValid())
        return erroAn(QStringLiteral("Informe a Data da emissão / contratação."));
    if (!e.credito.isValid())
        return erroAn(QStringLiteral("Informe a Data prevista do crédito."));
    return std::nullopt;
}

std::optional<RecusaBaixaLote> ValidaDocumentosAntecipacao(Transaction& tr, const QList<int>& ids, int& conta)
{
    struct Doc {
        bool transferencia = false, receberAberto = false;
        int conta = 0, banco = 0;
    };
    std::map<int, Doc> porId;
    for (const QString& bloco : BlocosListaID(ids))
        for (Rows r = platform::db::open(tr, QStringLiteral("select mf.id_financeiro, mo.ct_transferencia, mf.dt_baixa, mf.id_tp_mov_financ,"
                                                            " mf.id_conta, co.id_banco from mov_financeiro mf"
                                                            " left join tab_motivo_financ mo on mo.id_motivo_financ = mf.id_motivo_financ"
                                                            " left join cad_conta co on co.id_conta = mf.id_conta"
                                                            " where mf.id_financeiro in (%1)")
                                                 .arg(bloco));
             !r.eof(); r.next()) {
            Doc d;
            d.transferencia = r[1].asString().trimmed() == QLatin1String("S");
            d.receberAberto = r[2].isNull() && !r[3].isNull() && r[3].asInteger() == 2;
            d.conta = r[4].isNull() ? 0 : r[4].asInteger();
            d.banco = r[5].isNull() ? 0 : r[5].asInteger();
            porId[r[0].asInteger()] = d;
        }
    conta = 0;
    bool primeiro = true;
    for (int id : ids) {
        const auto i = porId.find(id);
        if (i == porId.end())
            continue;
        const Doc& d = i->second;
        if (d.transferencia)
            return erroAn(QStringLiteral("Não permite alterações em documentos de transferências financeiras"));
        if (d.banco == 0)
            return erroAn(QStringLiteral("Informe o banco da conta corrente dos documentos selecionados."));
        if (!d.receberAberto)
            return erroAn(QStringLiteral("Operação não realizada. Este processamento só pode ser feito para contas a receber"));
        if (primeiro)
            conta = d.conta;
        else if (d.conta != conta)
            return erroAn(QStringLiteral("Operação não realizada. Todos os documentos marcados devem ser da mesma Conta Corrente."));
        primeiro = false;
    }
    return std::nullopt;
}

QString PerguntaAntecipacao(qint64 qtde, const Decimal& total)
{
    return QStringLiteral("Confirma o recebimento antecipado de ") + shared::formatMasked(Decimal::fromInt64(qtde), QStringLiteral("###,###,##0"))
         + QStringLiteral(" duplicatas com o valor total de R$ ") + shared::formatMasked(total, QStringLiteral("###,###,##0.00"))
         + QLatin1Char('?');
}

std::pair<std::optional<int>, std::optional<int>> MotivosAntecipacaoLembrados(Transaction& tr)
{
    Rows r = platform::db::firstRow(tr, QStringLiteral("select first 1 id_motivo_antecipacao_doc, id_motivo_recebto_criado from tab_parametro"));
    auto valor = [&r](int c) -> std::optional<int> {
        if (r.eof() || r[c].isNull() || r[c].asInteger() == 0)
            return std::nullopt;
        return r[c].asInteger();
    };
    return {valor(0), valor(1)};
}

int EfetivaRecebimentoAntecipado(Transaction& tr, const QList<int>& ids, int conta, const EntradasAntecipacao& e)
{
    platform::db::exec(tr, QStringLiteral("update tab_parametro set id_motivo_antecipacao_doc = :antecipacao, id_motivo_recebto_criado = :recebimento"),
                       {{"antecipacao", *e.motivoAntecipacao}, {"recebimento", *e.motivoRecebimento}});
    Rows c = platform::db::firstRow(tr, QStringLiteral("select id_banco, id_titular from cad_conta where id_conta = :id"), {{"id", conta}});
    Rows m = platform::db::firstRow(tr, QStringLiteral("select id_tp_mov_financ, ds_historico from tab_motivo_financ where id_motivo_financ = :id"),
                                    {{"id", *e.motivoRecebimento}});
    NovoDocumentoFinanceiro d;
    d.emissao = e.emissao;
    d.vencimento = e.credito;
    d.pessoa = c.eof() || c[0].isNull() ? 0 : c[0].asInteger();
    d.empresa = c.eof() || c[1].isNull() ? 0 : c[1].asInteger();
    d.tipo = m.eof() || m[0].isNull() ? 0 : m[0].asInteger();
    d.motivo = *e.motivoRecebimento;
    d.historico = m.eof() || m[1].isNull() ? QVariant() : QVariant(m[1].asString());
    d.documento = e.total;
    d.valorBaixa = e.liquido;
    d.conta = conta;
    d.usuario = e.usuario;
    d.valores[QStringLiteral("VL_OUTRAS_REDUCOES")] = e.total - e.liquido;
    const int novo = InsereDocumentoFinanceiro(tr, d);
    const QString nota = QStringLiteral(" Este título foi descontado no banco para o recebimento antecipado no dia ")
                       + e.emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" conforme ID Financeiro ")
                       + shared::formatMasked(Decimal::fromInt64(novo), QStringLiteral("###,###,##0")) + QLatin1Char(';');
    for (const QString& bloco : BlocosListaID(ids))
        platform::db::exec(tr, QStringLiteral("update mov_financeiro mf set mf.id_motivo_financ = :motivo, mf.id_doc_origem = :novo,"
                                              " mf.id_tp_mov_financ = 8, mf.ds_observacao = coalesce(mf.ds_observacao, '') || :nota"
                                              " where mf.id_financeiro in (%1)")
                                   .arg(bloco),
                           {{"motivo", *e.motivoAntecipacao}, {"novo", novo}, {"nota", nota}});
    return novo;
}

}  // namespace finance
