#include "finance/UnFinanceiroCalculo.h"
#include "finance/UnBaixaAgrupados.h"
#include "finance/UnFormaPagtoBoleto.h"

#include "finance/UnParcelasPlano.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnAuxiliares.h"
#include "shared/UnFuncoes.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresNatureza.h"

namespace finance {

namespace {

using platform::db::Params;
using platform::db::Rows;
using platform::ui::Icon;

const QString kS = QStringLiteral("S");

const QString kParcelasNaoGeradas = QStringLiteral(
    "As parcelas não puderam ser geradas automaticamente.\nInforme o plano de pagto ou cadastre as parcelas manualmente.");

int contaParcelasCalculo(platform::db::Transaction& tr, int id, const QString& condicao, Params params = {})
{
    params.emplace_back(QStringLiteral("id"), id);
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral("select count(*) from mov_financeiro where id_nf_comercio = :id")
                                           + condicao,
                                       params, 0);
}

// The header's columns the step compares.
struct CabecalhoFinanceiro {
    ParcelasLembradas atual;
    int idPlanoPagto = 0, idNatOperacao = 0, idTpMovEstoque = 0, idAtualizaKit = 0;
    Decimal vlFinanceiro, vlRetencaoIss;
};

CabecalhoFinanceiro leCabecalhoFinanceiro(platform::db::Transaction& tr, int id)
{
    Rows q = platform::db::open(
        tr,
        QStringLiteral("select coalesce(id_destinatario_remetente, 0), coalesce(id_empresa, 0), dt_emissao, dt_vencto1,"
                       " st_incluir_frete_parc, st_imposto_antec, coalesce(vl_primeira_parc, 0), coalesce(id_tp_pagto, 0),"
                       " coalesce(id_conta, 0), coalesce(id_plano_pagto, 0), coalesce(id_nat_operacao, 0),"
                       " coalesce(id_tp_mov_estoque, 0), coalesce(id_atualiza_kit, 0), coalesce(vl_financeiro, 0),"
                       " coalesce(vl_retencao_iss, 0) from mov_nf_comercio where id_nf_comercio = :id"),
        {{QStringLiteral("id"), id}});
    if (q.eof())
        throw platform::SilentAbort();
    CabecalhoFinanceiro c;
    auto data = [&](int i) { return q[i].isNull() ? QDate() : q[i].asDate(); };
    c.atual.idParcCliente = q[0].asInteger();
    c.atual.idParcEmpresa = q[1].asInteger();
    c.atual.dParcDtEmissao = data(2);
    c.atual.dDataPrimeiraParc = data(3);
    c.atual.sStFreteParc = q[4].asString();
    c.atual.sStImpostosAntec = q[5].asString();
    c.atual.cValorPrimeiraParc = q[6].asDecimal();
    c.atual.idParcFormaPagto = q[7].asInteger();
    c.atual.idParcContaCobranca = q[8].asInteger();
    c.idPlanoPagto = q[9].asInteger();
    c.idNatOperacao = q[10].asInteger();
    c.idTpMovEstoque = q[11].asInteger();
    c.idAtualizaKit = q[12].asInteger();
    c.vlFinanceiro = q[13].asDecimal();
    c.vlRetencaoIss = q[14].asDecimal();
    return c;
}

// Each remembered setting that differs from the header flags its code and
// takes the header's value.
void comparaLembradas(ParcelasLembradas& l, const ParcelasLembradas& a, int& codigo)
{
    auto confere = [&codigo](auto& lembrado, const auto& atual, int c) {
        if (lembrado != atual) {
            lembrado = atual;
            codigo = c;
        }
    };
    confere(l.idParcCliente, a.idParcCliente, 1);
    confere(l.idParcEmpresa, a.idParcEmpresa, 2);
    confere(l.dParcDtEmissao, a.dParcDtEmissao, 5);
    confere(l.dDataPrimeiraParc, a.dDataPrimeiraParc, 8);
    confere(l.sStFreteParc, a.sStFreteParc, 8);
    confere(l.sStImpostosAntec, a.sStImpostosAntec, 8);
    confere(l.cValorPrimeiraParc, a.cValorPrimeiraParc, 8);
    confere(l.idParcFormaPagto, a.idParcFormaPagto, 9);
    confere(l.idParcContaCobranca, a.idParcContaCobranca, 10);
}

void recusaFinanceiro(const QString& texto, Icon icone) { platform::ui::refuse(texto, icone); }

}  // namespace

ParcelasLembradas LeParcelasLembradas(platform::db::Transaction& tr, int idNfComercio)
{
    return leCabecalhoFinanceiro(tr, idNfComercio).atual;
}

QString RetornaNomeCampoFinanceiro(int codigo)
{
    static const char* const nomes[] = {"Remet./Dest.",
                                        "Nossa Zodurad",
                                        "Valor Financeiro",
                                        "Impostos Retidos",
                                        "Data de Emissão",
                                        "Plano de Pagto",
                                        "Nº Documento",
                                        "Parâmetros da 1ª Parcela",
                                        "Forma de Pagto",
                                        "Conta para Cobrança",
                                        "Motivo do Movimento Financeiro",
                                        "Tipo de Movimento Financeiro"};
    if (codigo < 1 || codigo > 12)
        return QString();
    return QString::fromUtf8(nomes[codigo - 1]);
}

QString RetornaBloqueioComercialTipoPagto(platform::db::Transaction& tr, int idTpPagto)
{
    return platform::db::scalarOr<QString>(
        tr, QStringLiteral("select st_bloqueio_comercial from fix_tp_pagto where id_tp_pagto = :id"),
        {{QStringLiteral("id"), idTpPagto}}, QString());
}

void ValidaFinanceiroCalculo(platform::db::Transaction& tr, int id, ContextoFinanceiroCalculo& ctx,
                             fiscal::DecisoesCalculo& decisoes)
{
    const CabecalhoFinanceiro cab = leCabecalhoFinanceiro(tr, id);
    ParcelasLembradas semLembranca = cab.atual;
    ParcelasLembradas& lembradas = ctx.lembradas ? *ctx.lembradas : semLembranca;
    bool divergente = false;
    int codigo = 0;
    auto marca = [&](int c) {
        divergente = true;
        codigo = c;
    };

    // 1.2: the counts.
    if (contaParcelasCalculo(tr, id, QStringLiteral(" and id_pessoa <> :p"), {{QStringLiteral("p"), cab.atual.idParcCliente}}) > 0)
        marca(1);
    if (contaParcelasCalculo(tr, id, QStringLiteral(" and id_empresa <> :e"), {{QStringLiteral("e"), cab.atual.idParcEmpresa}}) > 0)
        marca(2);
    int qtdeParcela = contaParcelasCalculo(tr, id, QString());
    int qtdeBaixada = contaParcelasCalculo(tr, id, QStringLiteral(" and dt_baixa is not null"));
    const int bloqueadas = contaParcelasCalculo(
        tr, id,
        QStringLiteral(" and id_tp_pagto in (select id_tp_pagto from fix_tp_pagto where st_bloqueio_comercial = 'S')"));
    const int outraEmissao =
        cab.atual.dParcDtEmissao.isValid()
            ? contaParcelasCalculo(tr, id, QStringLiteral(" and dt_emissao <> :d"), {{QStringLiteral("d"), cab.atual.dParcDtEmissao}})
            : 0;

    // 1.3
    if (ctx.sStFinanceiro == QStringLiteral("N") && qtdeParcela > 0) {
        ctx.sRetorno = QStringLiteral("Erro");
        recusaFinanceiro(QStringLiteral("Esta operação não permite movimento financeiro. Exclua as parcelas deste documento."),
                         Icon::Warning);
    }

    if (ctx.sStFinanceiro == kS) {
        // 1.4.1
        if (cab.idPlanoPagto == 0 && qtdeParcela == 0) {
            ctx.sRetorno = QStringLiteral("Erro");
            recusaFinanceiro(kParcelasNaoGeradas, Icon::Error);
        }
        if (qtdeParcela > 0) {
            // 1.5: the comparisons.
            Rows s = platform::db::open(
                tr,
                QStringLiteral("select coalesce(sum(vl_documento), 0), coalesce(sum(vl_irrf), 0),"
                               " coalesce(sum(vl_pis_retido), 0), coalesce(sum(vl_cofins_retido), 0),"
                               " coalesce(sum(vl_iss_retido), 0), coalesce(sum(vl_cs_retido), 0)"
                               " from mov_financeiro where id_nf_comercio = :id"),
                {{QStringLiteral("id"), id}});
            if (s[0].asDecimal() != Arredonda(cab.vlFinanceiro, 2))
                marca(3);
            // The header's ISS retention against the installments' only when
            // some installment carries a retention: generated ones carry none.
            bool comRetencao = false;
            for (int i = 1; i <= 5; ++i)
                comRetencao = comRetencao || !s[i].asDecimal().isZero();
            if (comRetencao && s[4].asDecimal() != Arredonda(cab.vlRetencaoIss, 2))
                marca(4);
            if (outraEmissao > 0)
                marca(5);
            if (cab.idPlanoPagto != 0 && lembradas.Mudou_Plano_Pagto) {
                marca(6);
                lembradas.Mudou_Plano_Pagto = false;
            }
            int codigoLembrado = 0;
            comparaLembradas(lembradas, cab.atual, codigoLembrado);
            if (codigoLembrado != 0)
                marca(codigoLembrado);

            // 1.6
            if (divergente && RetornaBloqueioComercialTipoPagto(tr, cab.atual.idParcFormaPagto) == kS)
                recusaFinanceiro(QStringLiteral("Não permite gerar parcela com forma de pagamento bloqueado para o"
                                                " departamento comercial."),
                                 Icon::Warning);
            // 1.7
            if (contaParcelasCalculo(tr, id, QStringLiteral(" and id_tp_mov_financ <> :t"),
                                     {{QStringLiteral("t"), RetornaTipoMovFinancNatOperacao(cab.idNatOperacao)}})
                > 0)
                recusaFinanceiro(QStringLiteral("O Tipo de Movimento Financeiro das parcelas não pode ser diferente do Motivo"
                                                " do Movimento Financeiro da Natureza da Operação. Exclua as parcelas para"
                                                " que sejam criadas com o Motivo de Movimento correto."),
                                 Icon::Error);
            // 1.8
            if (contaParcelasCalculo(tr, id, QStringLiteral(" and id_motivo_financ <> :m"),
                                     {{QStringLiteral("m"), RetornaMotivoFinancNatOperacao(cab.idNatOperacao)}})
                > 0)
                decisoes.avisar(QStringLiteral("O Motivo do Movimento Financeiro de algumas parcelas está diferente do Motivo"
                                               " do Movimento Financeiro desta Natureza da Operação. Isso não impede a"
                                               " emissão deste documento mas, caso queira regularizar isso, exclua as"
                                               " parcelas para que sejam criadas com o mesmo Motivo de Movimento."),
                                Icon::Warning);
            // 1.9
            if (divergente) {
                if (codigo != 0) {
                    decisoes.avisar(QStringLiteral("A informação (") + RetornaNomeCampoFinanceiro(codigo)
                                        + QStringLiteral(") está divergente das parcelas para pagamento."),
                                    Icon::Warning);
                    if (codigo == 3 && cab.idPlanoPagto == 0)
                        recusaFinanceiro(kParcelasNaoGeradas, Icon::Error);
                }
                if (qtdeBaixada > 0)
                    recusaFinanceiro(
                        QStringLiteral("Este documento não pode ser calculado pois existem parcelas já baixadas e foi"
                                       " alterada indevidamente alguma informação importante do documento, como por"
                                       " exemplo: Destinatário / Remetente, Nossa Zodurad, Valor Total do Documento,"
                                       " Valor Retido de IR, ISS, PIS, COFINS ou CSLL, Data de Emissão, Plano de Pagto,"
                                       " Valor ou Vencto da 1ª Parcela, opção de Incluir Frete ou Impostos na 1ª parcela,"
                                       " Forma de Pagto e Conta p/ Cobrança."),
                        Icon::Warning);
                if (bloqueadas > 0)
                    recusaFinanceiro(QStringLiteral("Este documento não pode ser calculado pois existem parcelas com"
                                                    " bloqueio comercial."),
                                     Icon::Warning);
                if (cab.idPlanoPagto != 0) {
                    if (!decisoes.perguntar(
                            QStringLiteral("Existe uma inconsistência nas parcelas de pagamento desta operação. Você pode"
                                           " alterar manualmente as parcelas ou pedir para o sistema gerar novamente as"
                                           " parcelas. Deseja que o sistema gere as parcelas de forma automática?"),
                            Icon::Warning))
                        throw platform::SilentAbort();
                    platform::db::exec(tr, QStringLiteral("delete from mov_financeiro where id_nf_comercio = :id"),
                                       {{QStringLiteral("id"), id}});
                    qtdeParcela = 0;
                    qtdeBaixada = 0;
                }
            }
        }
        // 1.10
        lembradas.Mudou_Plano_Pagto = false;
        if (qtdeParcela == 0) {
            GeraParcelasPlanoPagto(id, ContextoParcelas{ctx.sStFinanceiro, lembradas.dDataPrimeiraParc});
            // The new rows are what the settings now describe.
            const ParcelasLembradas mudou = lembradas;
            lembradas = cab.atual;
            lembradas.Mudou_Plano_Pagto = mudou.Mudou_Plano_Pagto;
        }
        // 1.11: the follow-ups.
        if (platform::db::scalarOr<QString>(tr,
                                            QStringLiteral("select st_baixa_a_vista from tab_nat_operacao"
                                                           " where id_nat_operacao = :n"),
                                            {{QStringLiteral("n"), cab.idNatOperacao}}, QString())
            == kS)
            BaixaParcelasAVista(tr, id);
        if (contaParcelasCalculo(tr, id, QStringLiteral(" and coalesce(id_atualiza_kit, 0) <> :k"),
                                 {{QStringLiteral("k"), cab.idAtualizaKit}})
            > 0)
            platform::db::exec(tr, QStringLiteral("update mov_financeiro set id_atualiza_kit = :k where id_nf_comercio = :id"),
                               {{QStringLiteral("k"), cab.idAtualizaKit},
                                {QStringLiteral("id"), id}});
        if (contaParcelasCalculo(tr, id, QStringLiteral(" and ") + condicaoFormaPagtoBoleto(QStringLiteral("id_tp_pagto"))) > 0) {
            const QString email = platform::db::scalarOr<QString>(
                tr,
                QStringLiteral("select first 1 nm_e_mail from cad_contato_pessoa where id_pessoa = :p"
                               " and st_contato_cobranca = 'S'"),
                {{QStringLiteral("p"), cab.atual.idParcCliente}}, QString());
            if (!email.trimmed().isEmpty() && VerificaEnderecosEmail(email.trimmed()) == QStringLiteral("ERRO"))
                recusaFinanceiro(QStringLiteral("Corrigir, pois o e-mail do Contato Financeiro deste Remetente /"
                                                " Destinatário não é válido."),
                                 Icon::Error);
        }
    }

    // 1.12: the account holder.
    if (LeParametro(QStringLiteral("ST_TITULAR_DIFERENTE_NF")) == kS && cab.atual.idParcContaCobranca != 0) {
        const int titular = platform::db::scalarOr<int>(
            tr, QStringLiteral("select coalesce(id_titular, 0) from cad_conta where id_conta = :c"),
            {{QStringLiteral("c"), cab.atual.idParcContaCobranca}}, 0);
        if (platform::db::scalarOr<int>(tr,
                                        QStringLiteral("select count(*) from mov_financeiro mf inner join cad_conta cc"
                                                       " on (cc.id_conta = mf.id_conta) where mf.id_nf_comercio = :id"
                                                       " and cc.id_titular <> :t"),
                                        {{QStringLiteral("id"), id}, {QStringLiteral("t"), titular}}, 0)
            > 0)
            recusaFinanceiro(QStringLiteral("A Conta Crédito/Débito das parcelas deve ser da mesma Zodurad emitente deste"
                                            " documento"),
                             Icon::Error);
    }
    // 1.13
    if (cab.idTpMovEstoque == 2 || cab.idTpMovEstoque == 4 || cab.idTpMovEstoque == 6)
        AvisaSaldoCreditoCliente(tr, cab.atual.idParcCliente, cab.atual.idParcEmpresa, decisoes);
    // 1.14
    if (platform::db::scalarOr<int>(tr,
                                    QStringLiteral("select count(*) from mov_financeiro mf"
                                                   " inner join cad_conta cc on (cc.id_conta = mf.id_conta)"
                                                   " inner join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                                                   " where mf.id_nf_comercio = :id and ftp.id_tp_pagto_nfe = -454"
                                                   " and coalesce(cc.id_grupo_conta, 0) <> -1"),
                                    {{QStringLiteral("id"), id}}, 0)
        > 0)
        recusaFinanceiro(QStringLiteral("Informe uma Conta Corrente do grupo SALDO DE CLIENTES para as parcelas com esta"
                                        " Forma de Pagto"),
                         Icon::Error);
    // 1.15
    if (RetornaExigirPagtoDiaVendaCred() == kS
        && platform::db::scalarOr<int>(tr,
                                       QStringLiteral("select count(*) from mov_financeiro mf"
                                                      " inner join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                                                      " where mf.id_nf_comercio = :id and mf.id_tp_mov_financ = 2"
                                                      " and mf.dt_baixa is null and coalesce(ftp.st_pagto_garantido, 'N') <> 'S'"),
                                       {{QStringLiteral("id"), id}}, 0)
               > 0
        && ContaParcelasVencidasPessoa(cab.atual.idParcCliente) > 0)
        recusaFinanceiro(QStringLiteral("Esta operação não poderá ser realizada nestas condições financeiras. Para vendas a"
                                        " crédito é necessário que os pagamentos estejam em dia, e este cliente tem"
                                        " pendências financeiras. Sugestões: alterar para uma forma de pagamento"
                                        " garantido (ex: cartão de crédito) ou receber antecipadamente."),
                         Icon::Error);
}

void AvisaSaldoCreditoCliente(platform::db::Transaction&, int idPessoa, int idEmpresa, fiscal::DecisoesCalculo& decisoes)
{
    const Decimal saldo = RetornaSaldoCreditoCliente(idPessoa, idEmpresa, shared::mainConnection().IBDezeridi);
    if (saldo > Decimal())
        decisoes.avisar(QStringLiteral("Este cliente tem um crédito de R$ ") + saldo.toBrazilian(2, true)
                            + QStringLiteral(" que pode ser utilizado para pagamento"),
                        Icon::Warning);
    else if (saldo < Decimal())
        decisoes.avisar(QStringLiteral("Este cliente ficou com um saldo NEGATIVO de R$ ") + saldo.abs().toBrazilian(2, true)
                            + QStringLiteral(" que precisa ser regularizado."),
                        Icon::Warning);
}

int ContaPendenciasCliente(platform::db::Transaction& tr, int idPessoa, const QDate& hoje)
{
    if (platform::db::scalarOr<QString>(
            tr, QStringLiteral("select st_aviso_pendencia_financeira from tab_parametro where id_parametro = 1"), {}, QString())
        == kS)
        return 0;
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral("select count(*) from mov_financeiro where id_pessoa = :p"
                                                      " and dt_baixa is null and id_tp_mov_financ = 2 and dt_vencto < :d"),
                                       {{QStringLiteral("p"), idPessoa}, {QStringLiteral("d"), hoje}}, 0);
}

QString PerguntaPendenciasCliente(int quantidade)
{
    return QStringLiteral("Existem ") + QString::number(quantidade)
           + QStringLiteral(" pendência(s) financeira(s) deste cliente.\n Consultar Histórico Financeiro?");
}

int ContaEntradasPendentesFornecedor(platform::db::Transaction& tr, int idPessoa)
{
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral("select count(*) from mov_nf_comercio mc where mc.id_tp_mov_estoque = 3"
                                                      " and mc.id_destinatario_remetente = :p"),
                                       {{QStringLiteral("p"), idPessoa}}, 0);
}

}  // namespace finance
