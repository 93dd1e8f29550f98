#pragma once

#include <QString>
#include <QStringList>

// The sales of March 2026 the sales reports and the targets are tested on.
// Company 1; customers 2 (region SUL, targets "S"), 3 (no region, "S"),
// 4 (no region, no mark), 5 (region SUL, "N"); sellers 10, 11, 12.
// Types 901 "SEMENTES" ("S"), 902 "SERVICOS" ("N"), 903 "OUTROS" (no
// mark); groups 901 "MILHO", 902 "SOJA"; base product 901 "GRAO" (KG).
// Products 1 "MILHO A" (901/901, base, 10 per package), 2 "SOJA B"
// (901/902, base, 5), 3 "SERVICO" (902/901), 4 "OUTRO" (903/902).
// Natures 1 sale, 2 shipment, 3 bonus; user 77 sees the three. City 90001
// in state ZZ; plans 901 "A VISTA", 902 "30 DIAS", 903 "ZERO".
//
// doc  cust sellers     sit nat ret date  city  plan total items (product qty total adjusted cost)
// 100  2    10          3   1   N   05    ZZ    901  100   P1 2 60 54 20; P2 1 40 36 10 (discount 10 of 100, 5 %)
// 101  3    11          5   1   N   31    -     -    50    P1 1 50 50 0
// 102  2    10,11,12    3   1   N   10    ZZ    902  100   P1 1 100 100 30
// 103  2    11,12       3   1   N   12    ZZ    901  10    P1 1 10 10 0
// 104  2    10          3   1   S   06    ZZ    901  500   P1 5 500 500 0   (returned)
// 105  2    10          4   1   N   07    ZZ    901  500   P1 5 500 500 0   (cancelled)
// 106  2    10          3   2   N   08    ZZ    901  500   P1 5 500 500 0   (shipment)
// 107  2    10          3   3   N   09    ZZ    901  30    P1 3 30 30 0     (bonus)
// 108  4    -           3   1   N   15    -     -    20    P4 1 20 20 0
// 109  2    10          3   1   N   Apr 1 ZZ    901  500   P1 5 500 500 0
// 110  2    10          3   1   N   16    ZZ    901  7     P3 1 7 7 0 (products 0, discount 5)
// 111  5    12          3   1   N   17    ZZ    902  1000  P1 1 1000 1000 0
// 112  2    12          3   1   N   18    -     903  0     (no items)
// 113  2    10          4   3   N   19    ZZ    901  100   P1 100 100 100 0 (cancelled bonus)
namespace testvendas {

inline QStringList FixtureVendas()
{
    QStringList sql{
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '001', 'EMPRESA', 'EMPRESA', 'S')",
        "insert into TAB_REGIAO_VENDA (ID_REGIAO_VENDA, NM_REGIAO_VENDA) values (901, 'SUL')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, ID_REGIAO_VENDA, CT_AVALIACAO_META_VENDA)"
        " values (2, 'C2', 'CLIENTE DOIS', 'CLI2', 'S', 901, 'S')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_AVALIACAO_META_VENDA)"
        " values (3, 'C3', 'CLIENTE TRES', 'CLI3', 'S', 'S')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (4, 'C4', 'CLIENTE QUATRO', 'CLI4', 'S')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, ID_REGIAO_VENDA, CT_AVALIACAO_META_VENDA)"
        " values (5, 'C5', 'CLIENTE CINCO', 'CLI5', 'S', 901, 'N')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (10, 'V10', 'ANA', 'ANA', 'S')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (11, 'V11', 'BIA', 'BIA', 'S')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (12, 'V12', 'CAIO', 'CAIO', 'S')",
        "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS) values ('ZZ', 'ZETA', 2, 1) matching (SG_ESTADO)",
        "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (90001, 'ZETOPOLIS', 'ZZ')",
        "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS) values (901, 'A VISTA', 1)",
        "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS) values (902, '30 DIAS', 1)",
        "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS) values (903, 'ZERO', 1)",
        "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, CT_AVALIACAO_META_VENDA) values (901, 'SEMENTES', 'S')",
        "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, CT_AVALIACAO_META_VENDA) values (902, 'SERVICOS', 'N')",
        "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (903, 'OUTROS')",
        "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, SG_GR_PRODUTO) values (901, 'MILHO', 'MI')",
        "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, SG_GR_PRODUTO) values (902, 'SOJA', 'SO')",
        "insert into CAD_PRODUTO_BASE (ID_PRODUTO_BASE, NM_PRODUTO_BASE, DS_UNIDADE) values (901, 'GRAO', 'KG')",
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO, ID_GR_PRODUTO, ID_PRODUTO_BASE, QT_EMBALAGEM)"
        " values (1, 'P1', 'MILHO A', 'SC', 901, 901, 901, 10)",
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO, ID_GR_PRODUTO, ID_PRODUTO_BASE, QT_EMBALAGEM)"
        " values (2, 'P2', 'SOJA B', 'SC', 901, 902, 901, 5)",
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO, ID_GR_PRODUTO)"
        " values (3, 'P3', 'SERVICO', 'UN', 902, 901)",
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO, ID_GR_PRODUTO)"
        " values (4, 'P4', 'OUTRO', 'UN', 903, 902)",
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA, ST_BONIFICACAO)"
        " values (1, 'V', 'VENDA', 2, 'S', 'N')",
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA, ST_BONIFICACAO)"
        " values (2, 'R', 'REMESSA', 2, 'N', 'N')",
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA, ST_BONIFICACAO)"
        " values (3, 'B', 'BONIFICACAO', 2, 'N', 'S')",
        "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 1)",
        "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 2)",
        "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 3)",
    };
    struct Doc {
        int id, cliente;
        const char* vendedores;  // "10, null, null"
        int situacao, natureza;
        const char *devolvido, *data, *cidade, *plano, *total, *produtos, *desconto, *comissao;
    } docs[] = {
        {100, 2, "10, null, null", 3, 1, "N", "2026-03-05", "90001", "901", "100", "100", "10", "5"},
        {101, 3, "11, null, null", 5, 1, "N", "2026-03-31", "null", "null", "50", "50", "0", "0"},
        {102, 2, "10, 11, 12", 3, 1, "N", "2026-03-10", "90001", "902", "100", "100", "0", "0"},
        {103, 2, "11, 12, null", 3, 1, "N", "2026-03-12", "90001", "901", "10", "10", "0", "0"},
        {104, 2, "10, null, null", 3, 1, "S", "2026-03-06", "90001", "901", "500", "500", "0", "0"},
        {105, 2, "10, null, null", 4, 1, "N", "2026-03-07", "90001", "901", "500", "500", "0", "0"},
        {106, 2, "10, null, null", 3, 2, "N", "2026-03-08", "90001", "901", "500", "500", "0", "0"},
        {107, 2, "10, null, null", 3, 3, "N", "2026-03-09", "90001", "901", "30", "30", "0", "0"},
        {108, 4, "null, null, null", 3, 1, "N", "2026-03-15", "null", "null", "20", "20", "0", "0"},
        {109, 2, "10, null, null", 3, 1, "N", "2026-04-01", "90001", "901", "500", "500", "0", "0"},
        {110, 2, "10, null, null", 3, 1, "N", "2026-03-16", "90001", "901", "7", "0", "5", "0"},
        {111, 5, "12, null, null", 3, 1, "N", "2026-03-17", "90001", "902", "1000", "1000", "0", "0"},
        {112, 2, "12, null, null", 3, 1, "N", "2026-03-18", "null", "903", "0", "0", "0", "0"},
        {113, 2, "10, null, null", 4, 3, "N", "2026-03-19", "90001", "901", "100", "100", "0", "0"},
    };
    for (const Doc& d : docs)
        sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                              " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, ID_VENDEDOR, ID_VENDEDOR2, ID_VENDEDOR3, ST_DEVOLVIDO,"
                              " ID_CIDADE, ID_PLANO_PAGTO, VL_TOTAL_NF, VL_PRODUTOS, VL_DESCONTO, PO_COMISSAO)"
                              " values (%1, 1, %2, %3, %4, '%5', %1, '1', %6, '%7', %8, %9, %10, %11, %12, %13)")
                   .arg(d.id)
                   .arg(d.natureza)
                   .arg(d.cliente)
                   .arg(d.situacao)
                   .arg(QLatin1String(d.data), QLatin1String(d.vendedores), QLatin1String(d.devolvido), QLatin1String(d.cidade),
                        QLatin1String(d.plano), QLatin1String(d.total), QLatin1String(d.produtos), QLatin1String(d.desconto),
                        QLatin1String(d.comissao));
    struct Item {
        int id, doc, produto;
        const char *qtde, *total, *ajustado, *custo;
    } itens[] = {
        {1, 100, 1, "2", "60", "54", "20"}, {2, 100, 2, "1", "40", "36", "10"},   {3, 101, 1, "1", "50", "50", "0"},
        {4, 102, 1, "1", "100", "100", "30"}, {5, 103, 1, "1", "10", "10", "0"},  {6, 104, 1, "5", "500", "500", "0"},
        {7, 105, 1, "5", "500", "500", "0"}, {8, 106, 1, "5", "500", "500", "0"},  {9, 107, 1, "3", "30", "30", "0"},
        {10, 108, 4, "1", "20", "20", "0"},  {11, 109, 1, "5", "500", "500", "0"}, {12, 110, 3, "1", "7", "7", "0"},
        {13, 111, 1, "1", "1000", "1000", "0"}, {14, 113, 1, "100", "100", "100", "0"},
    };
    for (const Item& i : itens)
        sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                              " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, VL_CUSTO_VENDA)"
                              " values (%1, %2, %3, 'X', 0, %4, 1, %5, %6, %7)")
                   .arg(i.id)
                   .arg(i.doc)
                   .arg(i.produto)
                   .arg(QLatin1String(i.qtde), QLatin1String(i.total), QLatin1String(i.ajustado), QLatin1String(i.custo));
    return sql;
}

}  // namespace testvendas
