#include "fiscal/UnServicosCalculo.h"

#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"

#include <vector>

namespace fiscal {

using platform::Decimal;
using platform::db::dec;
using platform::db::Rows;
namespace ui = platform::ui;

namespace {

const QString kS = QStringLiteral("S");

struct LinhaServico {
    int id = 0, idServico = 0;
    Decimal qtServico, vlUnitario, vlTotalServico;
};

std::vector<LinhaServico> leLinhasServico(platform::db::Transaction& tr, int idNfComercio)
{
    std::vector<LinhaServico> linhas;
    Rows q = open(tr,
                  QStringLiteral("select id_nf_comercio_servico, coalesce(id_servico, 0), qt_servico, vl_unitario,"
                                 " vl_total_servico from mov_nf_comercio_servico where id_nf_comercio = :id"
                                 " order by id_nf_comercio_servico"),
                  {{QStringLiteral("id"), idNfComercio}});
    for (; !q.eof(); q.next())
        linhas.push_back({q[0].asInteger(), q[1].asInteger(), q[2].asDecimal(), q[3].asDecimal(), q[4].asDecimal()});
    return linhas;
}

Decimal percentualDe(Decimal base, Decimal taxa) { return (base * taxa / Decimal::fromInt64(100)).rounded(2); }

}  // namespace

Decimal CalculaPercentualImpostosServicos(platform::db::Transaction& tr, int idEmpresa, const ContextoServicos& c)
{
    Decimal taxa;
    Rows q = open(tr,
                  QStringLiteral("select po_aliquota_pis, po_aliquota_cofins, po_aliquota_csll, po_aliquota_ir"
                                 " from cad_pessoa where id_pessoa = :id"),
                  {{QStringLiteral("id"), idEmpresa}});
    if (!q.eof()) {
        if (c.sEmpTribPis == kS)
            taxa += q[0].asDecimal();
        if (c.sEmpTribCofins == kS)
            taxa += q[1].asDecimal();
        if (c.sEmpTribCsll == kS)
            taxa += q[2].asDecimal();
        if (c.sEmpTribIr == kS)
            taxa += q[3].asDecimal();
    }
    if (c.sEmpTribIss == kS)
        taxa += RetornaAliquotaISSPessoa(idEmpresa);
    return taxa;
}

ResultadoServicos ValidaServicosCalculo(platform::db::Transaction& tr, int idNfComercio, const ContextoServicos& c,
                                        DecisoesCalculo& decisoes)
{
    ResultadoServicos r;
    const std::vector<LinhaServico> linhas = leLinhasServico(tr, idNfComercio);
    r.iQtdeServico = int(linhas.size());
    if (linhas.empty())
        return r;

    Rows cab = open(tr,
                    QStringLiteral("select id_nat_operacao, id_empresa, id_destinatario_remetente, vl_produtos,"
                                   " vl_servico, id_st_nf, coalesce(id_modelo_doc_fiscal, 0), coalesce(id_tp_mov_estoque, 0),"
                                   " sg_estado from mov_nf_comercio where id_nf_comercio = :id"),
                    {{QStringLiteral("id"), idNfComercio}});
    if (cab.eof())
        return r;
    const int idNatOperacao = cab[0].asInteger();
    const int idEmpresa = cab[1].asInteger();
    const int idDestinatario = cab[2].asInteger();
    const Decimal vlProdutos = cab[3].asDecimal();
    const Decimal vlServicoDigitado = cab[4].asDecimal();
    const int idStNf = cab[5].asInteger();
    const int modeloFiscalCabecalho = cab[6].asInteger();
    const int tpMovEstoque = cab[7].asInteger();
    const QString ufOperacao = cab[8].asString();

    Rows nat = open(tr,
                    QStringLiteral("select coalesce(fmd.qt_max_servico, 0), tno.id_modelo_doc_fiscal, tno.st_imprime_nota,"
                                   " tno.cd_cfop3 from tab_nat_operacao tno left join fix_modelo_doc fmd on"
                                   " (fmd.id_modelo_doc = tno.id_modelo_doc) where tno.id_nat_operacao = :id"),
                    {{QStringLiteral("id"), idNatOperacao}});
    const int qtMaxServico = nat.eof() ? 0 : nat[0].asInteger();
    const bool temModeloFiscal = !nat.eof() && !nat[1].isNull();
    const int modeloFiscal = nat.eof() ? 0 : nat[1].asInteger();
    const bool imprimeNota = !nat.eof() && nat[2].asString() == kS;
    const QString cfopServico = nat.eof() ? QString() : nat[3].asString().trimmed();

    // The model's limit.
    if (imprimeNota) {
        if (qtMaxServico == 0)
            ui::refuse(QStringLiteral("Esse Modelo não aceita a Prestação de Serviços."), ui::Icon::Warning);
        if (qtMaxServico < r.iQtdeServico)
            ui::refuse(QStringLiteral("Este modelo de documento permite no máximo ") + QString::number(qtMaxServico)
                           + QStringLiteral(" Servicos"),
                       ui::Icon::Error);
    }
    // The service CFOP of a fiscal document.
    if (temModeloFiscal && cfopServico.isEmpty())
        ui::refuse(QStringLiteral("Informe a CFOP de serviços na natureza de operação (\"3º CFOP (Serviços)\", na aba"
                                  " 4. Opções para Impressão do tipo de operação)."),
                   ui::Icon::Error);

    r.nPoImpostos = CalculaPercentualImpostosServicos(tr, idEmpresa, c);
    const bool incluirProdutosBase = IncluirValorProdutosBaseISS(idDestinatario) == kS;
    const bool conferirIBPT = modeloFiscalCabecalho != 0 && c.sCategoriaConsumidorRevendedor == QLatin1String("C")
                              && (tpMovEstoque == 2 || tpMovEstoque == 4 || tpMovEstoque == 6);
    const QString ufEmpresa = conferirIBPT ? RetornaUFEnderecoPorTipo(idEmpresa, QStringLiteral("st_fatura")) : QString();
    const QList<int> tabelasServico{1, 2};
    bool primeira = true;
    for (const LinhaServico& l : linhas) {
        if (l.qtServico.isZero() || l.vlUnitario.isZero()) {
            const QString texto = QStringLiteral("Existem serviços com Quantidade  ou Valor Unitário igual a zero.");
            if (modeloFiscal == 99)
                ui::refuse(texto, ui::Icon::Error);
            decisoes.avisar(texto, ui::Icon::Error);
        }
        Rows s = open(tr,
                      QStringLiteral("select cd_nbs, cd_servico, cd_servico_nfe from tab_servico where id_servico = :id"),
                      {{QStringLiteral("id"), l.idServico}});
        const QString nbs = s.eof() ? QString() : s[0].asString().trimmed();
        const QString cdServico = s.eof() ? QString() : s[1].asString();
        const QString cdServicoNfe = s.eof() ? QString() : s[2].asString().trimmed();
        if (modeloFiscal == 99) {
            if (cdServicoNfe.isEmpty())
                ui::refuse(QStringLiteral("Não foi informado o Código para NF-e do serviço ") + cdServico
                               + QStringLiteral("."),
                           ui::Icon::Error);
            if (nbs.isEmpty())
                ui::refuse(QStringLiteral("Não foi informado o Código NBS do serviço ") + cdServico + QStringLiteral("."),
                           ui::Icon::Error);
        }
        if (conferirIBPT) {
            Decimal soma;
            for (const char* coluna : {"PO_ALIQ_NAC", "PO_ALIQ_IMP", "PO_ALIQ_EST", "PO_ALIQ_MUN"})
                soma += RetornaAliquotaIBPT(QString::fromLatin1(coluna), nbs, tabelasServico, ufEmpresa);
            if (soma.isZero())
                decisoes.avisar(QStringLiteral("Não foi informada a alíquota dos impostos para o NBS do serviço ")
                                    + cdServico + QStringLiteral("."),
                                ui::Icon::Error);
        }
        r.nValorServicos += l.qtServico * l.vlUnitario;
        // The products' value enters the ISS base once, with the first line.
        const Decimal base = incluirProdutosBase && primeira ? vlProdutos + l.vlTotalServico : l.vlTotalServico;
        primeira = false;
        const Decimal impostos = percentualDe(base, r.nPoImpostos);
        r.nVlImpostosServicos += impostos;
        const Decimal federal =
            percentualDe(l.vlTotalServico, RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_NAC"), nbs, tabelasServico, ufOperacao));
        const Decimal estadual =
            percentualDe(l.vlTotalServico, RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_EST"), nbs, tabelasServico, ufOperacao));
        const Decimal municipal =
            percentualDe(l.vlTotalServico, RetornaAliquotaIBPT(QStringLiteral("PO_ALIQ_MUN"), nbs, tabelasServico, ufOperacao));
        exec(tr,
             QStringLiteral("update mov_nf_comercio_servico set vl_impostos = :impostos, vl_outros_tributos = :fed,"
                            " vl_outros_tributos_est = :est, vl_outros_tributos_mun = :mun"
                            " where id_nf_comercio_servico = :id"),
             {{QStringLiteral("impostos"), dec(impostos)},
              {QStringLiteral("fed"), dec(federal)},
              {QStringLiteral("est"), dec(estadual)},
              {QStringLiteral("mun"), dec(municipal)},
              {QStringLiteral("id"), l.id}});
    }

    if (c.sCalcularImpostos == kS) {
        // AtualizaTotaisServicos: the document total takes the services when
        // the calculation writes it, from VL_SERVICO.
        exec(tr,
             QStringLiteral("update mov_nf_comercio set vl_servico = :servico, vl_impostos_servico = :impostos%1"
                            " where id_nf_comercio = :id")
                 .arg(idStNf == 1 ? QStringLiteral(", vl_tot_serv_mes = 0, vl_retencao_iss = 0") : QString()),
             {{QStringLiteral("servico"), dec(r.nValorServicos.rounded(2))},
              {QStringLiteral("impostos"), dec(r.nVlImpostosServicos)},
              {QStringLiteral("id"), idNfComercio}});
        return r;
    }
    if (vlServicoDigitado != r.nValorServicos.rounded(2)) {
        const QString pergunta = QStringLiteral("O Valor dos Serviços informado não confere.\rValor calculado = R$ ")
                                 + r.nValorServicos.toBrazilian(2, true) + QStringLiteral("\r")
                                 + QStringLiteral("Alterar o Valor dos Serviços?");
        if (!decisoes.perguntar(pergunta, ui::Icon::None)) {
            r.sRetorno = QStringLiteral("Erro");
            r.nValorServicos = vlServicoDigitado;
            return r;
        }
        exec(tr, QStringLiteral("update mov_nf_comercio set vl_servico = :servico where id_nf_comercio = :id"),
             {{QStringLiteral("servico"), dec(r.nValorServicos.rounded(2))}, {QStringLiteral("id"), idNfComercio}});
    }
    return r;
}

}  // namespace fiscal
