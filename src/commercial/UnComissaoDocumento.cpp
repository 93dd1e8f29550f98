#include "commercial/UnComissaoDocumento.h"

#include "finance/UnRateioComissao.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresOperacao.h"

#include <vector>

namespace commercial {

using platform::db::dec;
using platform::db::Rows;
namespace ui = platform::ui;

// The header as the commission steps read it.
struct CabecalhoComissaoCalculo {
    int idEmpresa = 0, idNatOperacao = 0, idPlanoPagto = 0, idDestinatario = 0;
    std::array<int, 5> pessoas{};       // ID_VENDEDOR, ID_VENDEDOR2 ... 5
    std::array<Decimal, 5> percentuais{};  // PO_COMISSAO, PO_COMISSAO2 ... 5
    std::array<QString, 5> adicionais;  // (none), ST_COMISSAO_AD2 ... 5
    std::array<QString, 5> antecipacao;  // ST_CREDITO_FAT, ST_CREDITO_FAT2 ... 5
    Decimal vlDesconto, vlProdutos;
    QString fixarAntecipacao;
    int tipo = 0;  // the type's id_sugerir_comissao
    QString stComissao, supervisorVariaProduto;
};

namespace {

const QString kSim = QStringLiteral("S");
const Decimal kCem = Decimal::fromInt64(100);


CabecalhoComissaoCalculo comLeCabecalho(platform::db::Transaction& tr, int idNfComercio)
{
    Rows q = open(tr,
                  QStringLiteral(
                      "select n.id_empresa, n.id_nat_operacao, coalesce(n.id_plano_pagto, 0),"
                      " coalesce(n.id_destinatario_remetente, 0), coalesce(n.id_vendedor, 0), coalesce(n.id_vendedor2, 0),"
                      " coalesce(n.id_vendedor3, 0), coalesce(n.id_vendedor4, 0), coalesce(n.id_vendedor5, 0),"
                      " n.po_comissao, n.po_comissao2, n.po_comissao3, n.po_comissao4, n.po_comissao5,"
                      " n.st_comissao_ad2, n.st_comissao_ad3, n.st_comissao_ad4, n.st_comissao_ad5,"
                      " n.st_credito_fat, n.st_credito_fat2, n.st_credito_fat3, n.st_credito_fat4, n.st_credito_fat5,"
                      " n.vl_desconto, n.vl_produtos, n.st_fixar_antecipacao, coalesce(t.id_sugerir_comissao, 0),"
                      " t.st_comissao, t.st_comissao_superv_varia_prod from mov_nf_comercio n left join"
                      " tab_nat_operacao t on (t.id_nat_operacao = n.id_nat_operacao) where n.id_nf_comercio = :id"),
                  {{QStringLiteral("id"), idNfComercio}});
    CabecalhoComissaoCalculo c;
    if (q.eof())
        return c;
    c.idEmpresa = q[0].asInteger();
    c.idNatOperacao = q[1].asInteger();
    c.idPlanoPagto = q[2].asInteger();
    c.idDestinatario = q[3].asInteger();
    for (int n = 0; n < 5; ++n) {
        c.pessoas[size_t(n)] = q[4 + n].asInteger();
        c.percentuais[size_t(n)] = q[9 + n].asDecimal();
        c.antecipacao[size_t(n)] = q[18 + n].asString();
        if (n > 0)
            c.adicionais[size_t(n)] = q[13 + n].asString();
    }
    c.vlDesconto = q[23].asDecimal();
    c.vlProdutos = q[24].asDecimal();
    c.fixarAntecipacao = q[25].asString();
    c.tipo = q[26].asInteger();
    c.stComissao = q[27].asString();
    c.supervisorVariaProduto = q[28].asString();
    return c;
}

QString comPercentual(Decimal v) { return v.toBrazilian(2, false) + QStringLiteral("%"); }

void comGravaLinha(platform::db::Transaction& tr, int idItem, Decimal percentual)
{
    exec(tr, QStringLiteral("update mov_nf_comercio_item set po_comissao = :po where id_nf_comercio_item = :id"),
         {{QStringLiteral("po"), dec(percentual)}, {QStringLiteral("id"), idItem}});
}

}  // namespace

struct MatrizComissao::Documento {
    int idNfComercio = 0;
    CabecalhoComissaoCalculo cab;
    Decimal maximo;
};

MatrizComissao& matrizComissaoCalculo()
{
    static MatrizComissao matriz;
    return matriz;
}

void IniciaComissoesCalculo() { matrizComissaoCalculo() = MatrizComissao{}; }

void SugereComissaoFaixaPreco(platform::db::Transaction& tr, int idItem, bool perguntar, fiscal::DecisoesCalculo& decisoes,
                              MatrizComissao& matriz)
{
    Rows l = open(tr,
                  QStringLiteral("select i.id_nf_comercio, coalesce(i.id_produto, 0), i.vl_unitario, i.st_manter_comissao,"
                                 " i.po_comissao, i.po_comissao_supervisor, i.no_item, p.po_comissao, p.vl_custo,"
                                 " p.vl_minimo, coalesce(p.id_fabrica, 0) from mov_nf_comercio_item i left join cad_produto p"
                                 " on (p.id_produto = i.id_produto) where i.id_nf_comercio_item = :id"),
                  {{QStringLiteral("id"), idItem}});
    // 1.
    if (l.eof() || l[1].asInteger() == 0)
        throw platform::SilentAbort();
    const int idNfComercio = l[0].asInteger();
    const int idProduto = l[1].asInteger();
    const Decimal unitario = l[2].asDecimal();
    const bool fixada = l[3].asString() == kSim;
    Decimal poLinha = l[4].asDecimal();
    const Decimal poSupervisor = l[5].asDecimal();
    const QString noItem = QString::number(l[6].asInteger());
    const Decimal poProduto = l[7].asDecimal();
    const Decimal custo = l[8].asDecimal();
    const Decimal minimo = l[9].asDecimal();
    const int fabricante = l[10].asInteger();
    if (!matriz.documento || matriz.documento->idNfComercio != idNfComercio) {
        matriz.documento = std::make_shared<MatrizComissao::Documento>();
        matriz.documento->idNfComercio = idNfComercio;
        matriz.documento->cab = comLeCabecalho(tr, idNfComercio);
        matriz.documento->maximo = platform::db::scalarOr<Decimal>(
            tr, QStringLiteral("select first 1 po_comissao_max from tab_parametro"), {}, Decimal());
    }
    const CabecalhoComissaoCalculo& cab = matriz.documento->cab;
    const int vendedor = cab.pessoas[0];

    // 2-3. A commission fixed by hand is not suggested again.
    if (!fixada) {
        Decimal sugestao;
        switch (cab.tipo) {
        case 1: sugestao = poProduto; break;
        case 2:
            if (custo > Decimal() && unitario > Decimal()) {
                const Decimal margem = (unitario / custo - Decimal::fromInt64(1)) * kCem;
                Rows q = open(tr,
                              QStringLiteral("select first 1 po_comissao from tab_comissao where id_vendedor = :vendedor"
                                             " and po_margem <= :margem order by po_margem desc"),
                              {{QStringLiteral("vendedor"), vendedor}, {QStringLiteral("margem"), dec(margem)}});
                if (!q.eof())
                    sugestao = q[0].asDecimal();
            }
            break;
        case 3: {
            Rows t = open(tr,
                          QStringLiteral("select cv.id_comissao_vendedor, cv.nm_comissao_vendedor from cad_pessoa p"
                                         " inner join tab_comissao_vendedor cv on (cv.id_comissao_vendedor ="
                                         " p.id_comissao_vendedor) where p.id_pessoa = :vendedor"),
                          {{QStringLiteral("vendedor"), vendedor}});
            if (t.eof())
                decisoes.avisar(QStringLiteral("Não foi informada a tabela de comissão do vendedor."), ui::Icon::Warning);
            Rows f = open(tr,
                          QStringLiteral("select first 1 ds_faixa_preco from tab_faixa_preco where id_produto = :produto"
                                         " and vl_faixa_preco <= :unitario order by vl_faixa_preco desc"),
                          {{QStringLiteral("produto"), idProduto}, {QStringLiteral("unitario"), dec(unitario)}});
            if (!t.eof() && !f.eof()) {
                const QString tabela = t[1].asString();
                const QString faixa = f[0].asString().trimmed();
                Rows c = open(tr,
                              QStringLiteral("select po_comissao from tab_comissao_vendedor_faixa where"
                                             " id_comissao_vendedor = :tabela and upper(trim(ds_faixa_preco)) = :faixa"),
                              {{QStringLiteral("tabela"), t[0].asInteger()}, {QStringLiteral("faixa"), faixa.toUpper()}});
                if (c.eof())
                    decisoes.avisar(QStringLiteral("Comissão não definida para a tabela ") + tabela
                                        + QStringLiteral(" e faixa de preço ") + faixa,
                                    ui::Icon::Warning);
                else
                    sugestao = c[0].asDecimal();
            } else {
                comGravaLinha(tr, idItem, Decimal());
                poLinha = Decimal();
                decisoes.avisar(QStringLiteral(" Não existe sugestão de comissão do item ") + noItem
                                    + QStringLiteral(" para esta faixa de preço."),
                                ui::Icon::Warning);
            }
            break;
        }
        case 5:
            if (minimo.isZero())
                decisoes.avisar(QStringLiteral(" Não foi informado o preço mínimo do item ") + noItem, ui::Icon::Warning);
            break;
        case 6: {
            RateioLinhaComissao& linha = matriz.linhas[idItem];
            linha = RateioLinhaComissao{};
            for (int n = 0; n < 5; ++n) {
                const int pessoa = cab.pessoas[size_t(n)];
                if (pessoa < 1)
                    continue;
                const Decimal taxa = RetornaComissaoVendedor(cab.idEmpresa, pessoa, fabricante);
                if (taxa > Decimal()) {
                    ++linha.comissionados;
                    linha.percentuais[size_t(n)] = taxa;
                } else {
                    const QString nome = platform::db::scalarOr<QString>(
                        tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"),
                        {{QStringLiteral("id"), pessoa}}, QString());
                    decisoes.avisar(QStringLiteral("Não foi encontrada a comissão do vendedor: ") + nome
                                        + QStringLiteral(" para o item Nº: ") + noItem,
                                    ui::Icon::Warning);
                }
            }
            break;
        }
        default: break;
        }
        // 4-5.
        if (cab.tipo != 0 && cab.tipo != 4 && poLinha != sugestao) {
            if (perguntar) {
                if (decisoes.perguntar(QStringLiteral("Sugestão para Comissão : ") + comPercentual(sugestao)
                                           + QStringLiteral(". Atualizar a comissão do produto?"),
                                       ui::Icon::Question)) {
                    comGravaLinha(tr, idItem, sugestao);
                    poLinha = sugestao;
                }
            } else {
                comGravaLinha(tr, idItem, sugestao);
                poLinha = sugestao;
            }
        }
    }
    // 6.
    const Decimal maximo = matriz.documento->maximo;
    if (maximo > Decimal() && poLinha > maximo)
        decisoes.avisar(QStringLiteral("A comissão do item ") + noItem
                            + QStringLiteral(" ultrapassou a comissão máxima permitida de ") + comPercentual(maximo)
                            + QStringLiteral(". Peça autorização do seu superior para a realização desta operação."),
                        ui::Icon::Warning);
    // 7.
    if (poLinha.isZero() && cab.stComissao == kSim && (cab.tipo < 4 || cab.tipo > 7))
        decisoes.avisar(QStringLiteral("A comissão de venda do item ") + noItem + QStringLiteral(" ficou zerada."),
                        ui::Icon::Warning);
    // 8.
    if (poSupervisor.isZero() && cab.supervisorVariaProduto == kSim)
        decisoes.avisar(QStringLiteral("A comissão do supervisor do item ") + noItem + QStringLiteral(" ficou zerada."),
                        ui::Icon::Warning);
    // 9.
    if (cab.tipo == 7) {
        static const char* const quem[] = {"vendedor", "supervisor", "comissionado 3", "comissionado 4", "comissionado 5"};
        for (int n = 0; n < 5; ++n) {
            const int pessoa = cab.pessoas[size_t(n)];
            if (pessoa == 0)
                continue;
            const int tabela = platform::db::scalarOr<int>(
                tr, QStringLiteral("select coalesce(id_comissao_escalonamento, 0) from cad_pessoa where id_pessoa = :id"),
                {{QStringLiteral("id"), pessoa}}, 0);
            if (tabela == 0)
                ui::refuse(QStringLiteral("Faltou informar a Tabela de Escalonamento de Comissão do ")
                               + QString::fromLatin1(quem[n]),
                           ui::Icon::Error);
        }
    }
}

void CalculaComissaoCondicaoPagto(platform::db::Transaction& tr, int idNfComercio, Decimal somaProdutos,
                                  fiscal::DecisoesCalculo& decisoes)
{
    const CabecalhoComissaoCalculo cab = comLeCabecalho(tr, idNfComercio);
    // 1.
    const Decimal razao = somaProdutos > Decimal() ? cab.vlDesconto / somaProdutos : Decimal();
    struct Linha {
        int id = 0;
        Decimal unitario, poComissao, venda;
        bool fixada = false;
        QString codigo;
    };
    std::vector<Linha> linhas;
    {
        Rows q = open(tr,
                      QStringLiteral("select i.id_nf_comercio_item, i.vl_unitario, i.po_comissao, i.st_manter_comissao,"
                                     " p.vl_venda, p.cd_produto from mov_nf_comercio_item i left join cad_produto p on"
                                     " (p.id_produto = i.id_produto) where i.id_nf_comercio = :id"
                                     " order by i.no_item, i.id_nf_comercio_item"),
                      {{QStringLiteral("id"), idNfComercio}});
        for (; !q.eof(); q.next())
            linhas.push_back({q[0].asInteger(), q[1].asDecimal(), q[2].asDecimal(), q[4].asDecimal(),
                              q[3].asString() == kSim, q[5].asString().trimmed()});
    }
    // The lookups in their order; one without the header's seller or plan
    // is left out. Rows without a maximum come after those with one.
    struct Busca {
        bool vendedor;  // the header's seller (else: no seller)
        bool plano;     // the header's plan (else: no plan)
    };
    std::vector<Busca> buscas;
    for (const Busca b : {Busca{true, true}, Busca{true, false}, Busca{false, true}, Busca{false, false}})
        if ((!b.vendedor || cab.pessoas[0] != 0) && (!b.plano || cab.idPlanoPagto != 0))
            buscas.push_back(b);
    for (const Linha& l : linhas) {
        const QString zerada = QStringLiteral("O produto ") + l.codigo + QStringLiteral(" ficou com comissão zero.");
        if (l.fixada) {
            if (l.poComissao.isZero())
                decisoes.avisar(zerada, ui::Icon::Warning);
            continue;
        }
        const Decimal liquido = (l.unitario * (Decimal::fromInt64(1) - razao)).rounded(2);
        const Decimal desconto = l.venda > liquido ? l.venda - liquido : Decimal();
        const Decimal poDesconto = l.venda > Decimal() ? (desconto / l.venda * kCem).rounded(2) : Decimal();
        Decimal comissao;
        bool achou = false;
        for (const Busca& b : buscas) {
            Rows q = open(tr,
                          QStringLiteral("select first 1 po_comissao from tab_comissao_cond_pagto where id_empresa = :empresa"
                                         " and %1 and %2 and (po_desconto_max >= :desconto or po_desconto_max is null)"
                                         " order by po_desconto_max nulls last")
                              .arg(b.vendedor ? QStringLiteral("id_vendedor = :vendedor") : QStringLiteral("id_vendedor is null"),
                                   b.plano ? QStringLiteral("id_plano_pagto = :plano") : QStringLiteral("id_plano_pagto is null")),
                          b.vendedor && b.plano
                              ? platform::db::Params{{QStringLiteral("empresa"), cab.idEmpresa},
                                                     {QStringLiteral("desconto"), dec(poDesconto)},
                                                     {QStringLiteral("vendedor"), cab.pessoas[0]},
                                                     {QStringLiteral("plano"), cab.idPlanoPagto}}
                          : b.vendedor ? platform::db::Params{{QStringLiteral("empresa"), cab.idEmpresa},
                                                              {QStringLiteral("desconto"), dec(poDesconto)},
                                                              {QStringLiteral("vendedor"), cab.pessoas[0]}}
                          : b.plano ? platform::db::Params{{QStringLiteral("empresa"), cab.idEmpresa},
                                                           {QStringLiteral("desconto"), dec(poDesconto)},
                                                           {QStringLiteral("plano"), cab.idPlanoPagto}}
                                    : platform::db::Params{{QStringLiteral("empresa"), cab.idEmpresa},
                                                           {QStringLiteral("desconto"), dec(poDesconto)}});
            if (!q.eof()) {
                comissao = q[0].asDecimal();
                achou = true;
                break;
            }
        }
        if (!achou)
            decisoes.avisar(QStringLiteral("Não foi definida a comissão por condição de pagto do produto ") + l.codigo,
                            ui::Icon::Warning);
        if (comissao.isZero())
            decisoes.avisar(zerada, ui::Icon::Warning);
        comGravaLinha(tr, l.id, comissao);
    }
}

void AtualizaComissaoDocumento(platform::db::Transaction& tr, int idNfComercio, const MatrizComissao& matriz,
                               fiscal::DecisoesCalculo& decisoes, QString& sRetorno)
{
    const platform::db::Params porId{{QStringLiteral("id"), idNfComercio}};
    CabecalhoComissaoCalculo cab = comLeCabecalho(tr, idNfComercio);
    // 1. The supervisor's share from the lines.
    if (cab.supervisorVariaProduto == kSim) {
        Decimal soma;
        if (cab.vlProdutos > Decimal()) {
            Rows q = open(tr,
                          QStringLiteral("select vl_total, po_comissao_supervisor from mov_nf_comercio_item"
                                         " where id_nf_comercio = :id"),
                          porId);
            for (; !q.eof(); q.next())
                soma += q[0].asDecimal() * q[1].asDecimal() / kCem / cab.vlProdutos;
        }
        exec(tr, QStringLiteral("update mov_nf_comercio set po_comissao2 = :po where id_nf_comercio = :id"),
             {{QStringLiteral("po"), dec((soma * kCem).rounded(2))}, {QStringLiteral("id"), idNfComercio}});
        cab = comLeCabecalho(tr, idNfComercio);
    }
    // 2. The lines' commission and base.
    const bool freteNaBase = platform::db::scalarOr<QString>(
                                 tr, QStringLiteral("select first 1 st_comissao_frete_despesa from tab_parametro"), {},
                                 QString())
                             == kSim;
    Decimal comissao, base, reducao;
    {
        Rows q = open(tr,
                      QStringLiteral("select qt_produto, vl_unitario, st_frete_incluso, vl_frete_unit, po_comissao,"
                                     " vl_unit_reducao_comissao from mov_nf_comercio_item where id_nf_comercio = :id"),
                      porId);
        for (; !q.eof(); q.next()) {
            const Decimal frete = q[2].asString() == kSim && !freteNaBase ? q[3].asDecimal() : Decimal();
            const Decimal linha = q[0].asDecimal() * (q[1].asDecimal() - frete);
            base += linha;
            comissao += linha * q[4].asDecimal() / kCem;
            reducao += q[0].asDecimal() * q[5].asDecimal();
        }
    }
    Decimal somaComissao = comissao - reducao;
    if (somaComissao < Decimal())
        somaComissao = Decimal();
    Decimal somaBase = base;
    // 3. The advance percentages.
    if (cab.fixarAntecipacao != kSim) {
        Decimal antecipacao;
        if (cab.idPlanoPagto != 0)
            antecipacao = platform::db::scalarOr<Decimal>(
                tr, QStringLiteral("select po_credito_fat from tab_plano_pagto where id_plano_pagto = :plano"),
                {{QStringLiteral("plano"), cab.idPlanoPagto}}, Decimal());
        if (!(antecipacao > Decimal()))
            antecipacao = RetornaPercentualCreditoFaturamento();
        static const char* const colunas[] = {"po_credito_fat", "po_credito_fat2", "po_credito_fat3", "po_credito_fat4",
                                              "po_credito_fat5"};
        for (int n = 0; n < 5; ++n)
            if (cab.antecipacao[size_t(n)] == kSim)
                exec(tr,
                     QStringLiteral("update mov_nf_comercio set %1 = :po where id_nf_comercio = :id")
                         .arg(QLatin1String(colunas[n])),
                     {{QStringLiteral("po"), dec(antecipacao)}, {QStringLiteral("id"), idNfComercio}});
    }
    // 4.
    Decimal valorComissao;
    if (cab.stComissao != kSim) {
        exec(tr, QStringLiteral("update mov_nf_comercio set vl_comissao = 0 where id_nf_comercio = :id"), porId);
    } else if (cab.tipo >= 0 && cab.tipo <= 4) {
        // 5. Kinds 0 to 4: the services join the lines.
        Rows s = open(tr,
                      QStringLiteral("select sum(vl_total_servico * po_comissao / 100), sum(vl_total_servico)"
                                     " from mov_nf_comercio_servico where id_nf_comercio = :id and po_comissao > 0"),
                      porId);
        somaComissao += s[0].asDecimal();
        somaBase += s[1].asDecimal();
        if (somaBase > Decimal())
            somaComissao = (Decimal::fromInt64(1) - cab.vlDesconto / somaBase) * somaComissao;
        Decimal vendedor;
        if (cab.vlProdutos > Decimal() && somaBase - cab.vlDesconto != Decimal())
            vendedor = somaComissao / (somaBase - cab.vlDesconto) * kCem;
        for (int n = 1; n < 5; ++n)
            if (cab.adicionais[size_t(n)] != kSim)
                vendedor -= cab.percentuais[size_t(n)];
        const Decimal sobreBase = somaBase > Decimal() ? somaComissao / somaBase * kCem : Decimal();
        exec(tr,
             QStringLiteral("update mov_nf_comercio set po_comissao = :po, vl_comissao = :vl, vl_po_produto_total = :total"
                            " where id_nf_comercio = :id"),
             {{QStringLiteral("po"), dec(vendedor)},
              {QStringLiteral("vl"), dec(somaComissao.rounded(2))},
              {QStringLiteral("total"), dec(sobreBase)},
              {QStringLiteral("id"), idNfComercio}});
        valorComissao = somaComissao.rounded(2);
        if (vendedor < Decimal())
            decisoes.avisar(QStringLiteral("O vendedor ficou com comissão negativa."), ui::Icon::Warning);
    } else if (cab.tipo == 5) {
        const auto propria = [&](int pessoa) {
            return platform::db::scalarOr<Decimal>(
                tr, QStringLiteral("select po_comissao from cad_pessoa where id_pessoa = :id"),
                {{QStringLiteral("id"), pessoa}}, Decimal());
        };
        const Decimal cliente = propria(cab.idDestinatario);
        const Decimal doVendedor = propria(cab.pessoas[0]);
        Decimal po;
        if (cliente > Decimal())
            po = cliente;
        else if (doVendedor > Decimal())
            po = cab.percentuais[0].isZero() ? doVendedor : cab.percentuais[0];
        exec(tr, QStringLiteral("update mov_nf_comercio set po_comissao = :po where id_nf_comercio = :id"),
             {{QStringLiteral("po"), dec(po)}, {QStringLiteral("id"), idNfComercio}});
    } else if (cab.tipo == 6) {
        // The split finds a line by its number; each line takes the rates
        // kept under its own id.
        TabelaRateioComissao tabela;
        Rows q = open(tr,
                      QStringLiteral("select id_nf_comercio_item, no_item from mov_nf_comercio_item"
                                     " where id_nf_comercio = :id"),
                      porId);
        for (; !q.eof(); q.next()) {
            const int indice = q[1].asInteger() - 1;
            if (indice < 0)
                continue;
            if (size_t(indice) >= tabela.size())
                tabela.resize(size_t(indice) + 1);
            ComissaoItemRateio& item = tabela[size_t(indice)];
            if (const auto achou = matriz.linhas.find(q[0].asInteger()); achou != matriz.linhas.end()) {
                for (size_t n = 0; n < 5; ++n)
                    item.percentuais[n] = achou->second.percentuais[n];
                item.comissionados = achou->second.comissionados;
            }
        }
        RatearComissaoVendedores(idNfComercio, tabela, true, shared::mainConnection().IBDezeridi);
    }
    // 6. A commission needs a seller to be credited to.
    if (cab.stComissao == kSim)
        valorComissao = platform::db::scalarOr<Decimal>(
            tr, QStringLiteral("select vl_comissao from mov_nf_comercio where id_nf_comercio = :id"), porId, Decimal());
    if (valorComissao > Decimal() && cab.pessoas[0] == 0) {
        sRetorno = QStringLiteral("Erro");
        ui::refuse(QStringLiteral("Este documento não pode ser CALCULADO.\rInforme Vendedor para Crédito da Comissão"),
                   ui::Icon::Warning);
    }
}

void PreencheComissionados(platform::db::Transaction& tr, platform::db::DataSet& nf)
{
    using platform::db::poe;
    if (!platform::db::editando(nf))
        nf.edit();
    const int vendedor = platform::db::inteiro(nf, "ID_VENDEDOR");
    static const char* const pessoasSlot[] = {"ID_VENDEDOR2", "ID_VENDEDOR3", "ID_VENDEDOR4", "ID_VENDEDOR5"};
    static const char* const percentuaisSlot[] = {"PO_COMISSAO2", "PO_COMISSAO3", "PO_COMISSAO4", "PO_COMISSAO5"};
    static const char* const adicionaisSlot[] = {"ST_COMISSAO_AD2", "ST_COMISSAO_AD3", "ST_COMISSAO_AD4", "ST_COMISSAO_AD5"};
    static const char* const creditosSlot[] = {"ST_CREDITO_FAT2", "ST_CREDITO_FAT3", "ST_CREDITO_FAT4", "ST_CREDITO_FAT5"};
    static const char* const antecipacoesSlot[] = {"PO_CREDITO_FAT2", "PO_CREDITO_FAT3", "PO_CREDITO_FAT4",
                                                   "PO_CREDITO_FAT5"};
    if (vendedor == 0) {
        poe(nf, "ST_CREDITO_FAT", QVariant());
        for (int n = 0; n < 4; ++n) {
            poe(nf, pessoasSlot[n], QVariant());
            poe(nf, percentuaisSlot[n], QVariant());
            poe(nf, adicionaisSlot[n], QVariant());
            poe(nf, creditosSlot[n], QVariant());
        }
        return;
    }
    // The register's row: the person's seller (or the person himself) and
    // the commissioned persons of slots 2 to 5.
    const QString colunas = QStringLiteral(
        "st_credito_fat, st_comiisao_ad2, po_comiss_super, st_credito_fat2, st_comiisao_ad3, po_comissao3,"
        " st_credito_fat3, st_comiisao_ad4, po_comissao4, st_credito_fat4, st_comiisao_ad5, po_comissao5,"
        " st_credito_fat5, coalesce(id_representante, 0), coalesce(id_comissionado3, 0), coalesce(id_comissionado4, 0),"
        " coalesce(id_comissionado5, 0)");
    const int cliente = platform::db::inteiro(nf, "ID_DESTINATARIO_REMETENTE");
    Rows rowCliente = open(tr,
                           QStringLiteral("select coalesce(id_vendedor, 0), ") + colunas
                               + QStringLiteral(" from cad_pessoa where id_pessoa = :id"),
                           {{QStringLiteral("id"), cliente}});
    Rows rowVendedor = open(tr,
                            QStringLiteral("select id_pessoa, ") + colunas
                                + QStringLiteral(" from cad_pessoa where id_pessoa = :id"),
                            {{QStringLiteral("id"), vendedor}});
    const Decimal parametro = RetornaPercentualCreditoFaturamento().rounded(0, platform::Decimal::Rounding::HalfEven);
    // 4.
    if (!rowVendedor.eof() && rowVendedor[0].asInteger() != 0 && platform::db::txt(nf, "ST_CREDITO_FAT") != kSim) {
        poe(nf, "ST_CREDITO_FAT", rowVendedor[1].asString());
        poe(nf, "PO_CREDITO_FAT", QVariant::fromValue(RetornaPercentualCreditoFaturamento()));
    }
    // 5.
    Rows* origem = nullptr;
    if (!rowCliente.eof() && rowCliente[0].asInteger() == vendedor && rowCliente[14].asInteger() != 0)
        origem = &rowCliente;
    else if (!rowVendedor.eof() && rowVendedor[14].asInteger() != 0)
        origem = &rowVendedor;
    if (!origem)
        return;
    Rows& r = *origem;
    // Slot 1.
    if (r[0].asInteger() != 0) {
        poe(nf, "ST_CREDITO_FAT", r[1].asString());
        if (!parametro.isZero())
            poe(nf, "PO_CREDITO_FAT", QVariant::fromValue(parametro));
        poe(nf, "ID_VENDEDOR", r[0].asInteger());
    } else {
        poe(nf, "ST_CREDITO_FAT", QStringLiteral("N"));
        poe(nf, "PO_CREDITO_FAT", QVariant::fromValue(Decimal()));
        poe(nf, "ID_VENDEDOR", QVariant());
    }
    // Slots 2 to 5: person, additional flag, advance flag, percentage.
    struct Origem {
        int pessoa, adicional, credito, percentual;
    };
    const Origem origens[] = {{14, 2, 4, 3}, {15, 5, 7, 6}, {16, 8, 10, 9}, {17, 11, 13, 12}};
    for (int n = 0; n < 4; ++n) {
        const Origem& o = origens[n];
        const int pessoa = r[o.pessoa].asInteger();
        if (pessoa == 0) {
            poe(nf, adicionaisSlot[n], QStringLiteral("N"));
            poe(nf, creditosSlot[n], QStringLiteral("N"));
            poe(nf, antecipacoesSlot[n], QVariant::fromValue(Decimal()));
            poe(nf, percentuaisSlot[n], QVariant::fromValue(Decimal()));
            poe(nf, pessoasSlot[n], QVariant());
            continue;
        }
        poe(nf, adicionaisSlot[n], r[o.adicional].value());
        poe(nf, creditosSlot[n], r[o.credito].value());
        Decimal antecipacao = parametro;
        if (n == 0 && parametro.isZero())
            antecipacao = r[o.percentual].asDecimal().rounded(0, platform::Decimal::Rounding::HalfEven);
        poe(nf, antecipacoesSlot[n], QVariant::fromValue(antecipacao));
        poe(nf, pessoasSlot[n], pessoa);
        poe(nf, percentuaisSlot[n], QVariant::fromValue(r[o.percentual].asDecimal()));
    }
}

}  // namespace commercial
