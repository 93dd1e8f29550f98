/*
 * Builds and fills a bench database file in one transaction and returns its path. Control runs in
 * a fixed order: the registers first (company, accountant, products, participants), then the
 * documents with their items, then freight bills, daily stock rows and printer reductions, and
 * last an update that ties some of the month's documents to the printers. The parts are joined
 * only by id ranges and date formulas written into the SQL, so a range changed in one block must
 * be changed in the blocks that compute ids from it. The rows come from counters and modulus
 * arithmetic, with nothing random, so the same sizes give the same data on each run.
 */
#pragma once

// The database of the SPED Fiscal bench, shared by the benches of the fiscal
// files of that month: one month of a firm with two years of history, on
// the embedded engine: 10,000 documents in the month (60 % issued, 30 %
// received, 10 % cancelled; 60,000 items, 5,000 products, 2,000
// participants) beside 48,000 documents of the months before and after,
// 500 freight bills (2,000 in the other months), 3,000 stock-controlled
// products with a year of daily stock rows and two fiscal printers.
#include "BenchDatabase.h"

#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

namespace bench {

// The count goes through bench::tamanho, so code that reports a figure per document has to divide
// by this constant, as geraArquivo does, and not by a literal 10,000. Products, participants and
// freight bills have their counts written in the SQL and do not follow it.
const int documentosMes = bench::tamanho(10000);
// This is the count at scale 1. bancoSped puts half before the month and half after it and
// multiplies each half by the scale, and mede() computes its total the same way: at scale 2,
// 10,000 + 48,000 * 2 = 106,000 documents. An odd value would lose one document per unit of scale
// in the integer halving.
const int documentosHistorico = bench::tamanho(48000);

// `escala` multiplies the documents of the months before and after (the
// same days, more documents a day).
inline QString bancoSped(const QString& arquivo = QStringLiteral("erp-bench-sped-fiscal.fdb"), int escala = 1)
{
    // The connection lives only inside this function. The caller receives a path and opens the
    // file through a connection of its own, as mede() does with the main connection.
    platform::db::Database db;
    const QString path = criaBancoBench(db, arquivo);
    // One transaction covers the whole fill, so later blocks see the rows of earlier ones and
    // nothing is kept until the commit at the end.
    platform::db::Transaction tr(&db);
    platform::db::Query q(&db, &tr);
    // The statements run in list order, and later ones name ids that earlier ones set: city 1 in
    // the addresses, product type 1 in the products, persons 1 and 2 in the EFD register.
    // Participants take ids 10001 to 12000, clear of those two persons, and the documents compute
    // their counterpart inside that range. The "update or insert" rows work whether or not the new
    // database already holds that key. As an example of the check digits, participant 10001 starts
    // as 000100010001; the sums 10 and 15 leave remainders 10 and 4, giving digits 1 and 7, so
    // 00010001000117.
    for (const QString& sql : QStringList{
             "update TAB_PARAMETRO set ID_EMPRESA = 1, NO_VERSAO_SPED = 19",
             "update or insert into FIX_ST_ESTADO (ID_ST_ESTADO, DS_ST_ESTADO) values (2, 'ESTADO')",
             "update or insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
             "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANA', 2, 1, 41)",
             "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'CURITIBA', 'PR', 4106902)",
             "update or insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (1, 'UN', 'UNIDADE')",
             "update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD, ST_INVENTARIO) values (1, 'REVENDA', 0, 'S')",
             "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
             " values (1, '1', 'EMPRESA', 'EMPRESA', 'S', 'J', '11222333000181', '9012345678')",
             "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA, ST_ENTREGA)"
             " values (1, 1, 1, '80000000', 'RUA XV', 'CENTRO', 'S', 'S')",
             "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_REG_CONS_REGIONAL)"
             " values (2, 'CT', 'CONTADOR', 'CONTADOR', 'F', '12345678909', 'PR-012345')",
             "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA, ST_ENTREGA)"
             " values (2, 2, 1, '80000001', 'RUA DO ESCRITORIO', 'CENTRO', 'S', 'N')",
             // The accounting office's principal e-mail.
             "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_PRINCIPAL)"
             " values (1, 2, 'CONTADOR', 'contador@example.com', 'S')",
             "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, CD_ATIVIDADE_EFD, ID_CONTABILISTA,"
             " ID_ESCRITORIO_CONTAB, ST_BLOCO_K, ST_BLOCO_H) values (1, 1, 'A', '0', 2, 2, 'N', 'N')",
             "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP, ID_TP_MOV_ESTOQUE, CD_CFOP,"
             " ST_SPED_FISCAL, ST_NOTA_EMPRESA) values (1, 'V', 'VENDA', 'VENDA', 2, '5102', 'S', 'S')",
             "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP, ID_TP_MOV_ESTOQUE, CD_CFOP,"
             " ST_SPED_FISCAL, ST_NOTA_EMPRESA) values (2, 'C', 'COMPRA', 'COMPRA', 1, '1102', 'S', 'N')",
             "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL,"
             " ST_NOTA_EMPRESA, ID_MODELO_DOC_FISCAL) values (3, 'F', 'FRETE', 1, '1353', 'S', 'N', 57)",
             // Products: the first 3,000 stock-controlled.
             "execute block as declare i integer = 1; begin while (i <= 5000) do begin"
             " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO, ST_CONTROLAR_ESTOQUE,"
             " DS_CODIGO_IPI) values (:i, 'P' || :i, 'PRODUTO ' || :i, 'PRODUTO ' || :i, 'UN', 1, iif(:i <= 3000, 'S', 'N'), '7318.15.00');"
             " i = i + 1; end end",
             // Participants with their billing address.
             // Their CNPJs carry the right check digits (modulus 11, weights
             // 543298765432 and 65432987654322).
             "execute block as declare i integer = 10001; declare b varchar(14); declare s integer; declare k integer;"
             " declare d integer; begin while (i <= 12000) do begin"
             " b = lpad(:i, 8, '0') || '0001'; s = 0; k = 1;"
             " while (k <= 12) do begin s = s + cast(substring(b from k for 1) as integer)"
             " * cast(substring('543298765432' from k for 1) as integer); k = k + 1; end"
             " d = mod(s, 11); b = b || iif(d < 2, 0, 11 - d); s = 0; k = 1;"
             " while (k <= 13) do begin s = s + cast(substring(b from k for 1) as integer)"
             " * cast(substring('6543298765432' from k for 1) as integer); k = k + 1; end"
             " d = mod(s, 11); b = b || iif(d < 2, 0, 11 - d);"
             " insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
             " values (:i, 'C' || :i, 'PESSOA ' || :i, 'PESSOA ' || :i, 'J', :b);"
             " insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA, ST_ENTREGA)"
             " values (:i, :i, 1, '80000000', 'RUA', 'CENTRO', 'S', 'S'); i = i + 1; end end",
         })
        executa(q, sql);
    // Documents: the month of March 2025 and two years around it (2024 and
    // April 2025 on), six items each; every tenth cancelled, three in ten
    // received.
    const auto documentos = [&](int primeiro, int quantidade, const QString& inicio, int dias) {
        // The row counter i, not the id, decides the day and the kind: i = 0 is cancelled, 1 to 3
        // are received, 4 to 9 issued, and so on in tens. The header totals must match the six
        // items: 6 * 100 = 600 in value and 6 * 18 = 108 of ICMS. Item ids are d * 10 + j, which
        // stay unique while j is below 10. Products are spread by 1 + mod(d * 7 + j * 13, 5000),
        // so document 1 starts with products 21 and 34. The variable k serves in turn as key
        // position, check digit and product id, so the key must be finished before the item loop.
        executa(
            q, QStringLiteral(
                   "execute block as declare i integer = 0; declare d integer; declare j integer; declare dia date; declare k integer;"
                   " declare compra integer; declare chave varchar(44); declare s integer; declare p integer;"
                   " begin while (i < %2) do begin d = %1 + i; dia = date '%3' + mod(i, %4);"
                   " compra = iif(mod(i, 10) between 1 and 3, 1, 0);"
                   // The NF-e key: 43 digits and its modulus-11 check digit.
                   " chave = '412503112223330001815500' || '1' || lpad(:d, 9, '0') || '1' || lpad(:d, 8, '0');"
                   " s = 0; k = 43; p = 2; while (k >= 1) do begin s = s + cast(substring(chave from k for 1) as integer) * p;"
                   " p = iif(p = 9, 2, p + 1); k = k - 1; end k = mod(s, 11); chave = chave || iif(k < 2, 0, 11 - k);"
                   " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                   " DT_EMISSAO, DT_SINTEGRA, DT_SAIDA_ENTRADA, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL,"
                   " VL_TOTAL_NF, VL_PRODUTOS, VL_BASE_ICMS, VL_ICMS, ID_C_TRANSPORTE, CD_CHAVE_ACESSO_NFE) values (:d, 1, iif(:compra = 1, 2, 1),"
                   " 10001 + mod(:d, 2000), iif(mod(:i, 10) = 0, 4, 3), :dia, :dia, :dia, 55, iif(:compra = 1, 1, 2), '1', :d,"
                   " 600, 600, 600, 108, iif(:compra = 1 and mod(:i, 20) = 1, 1000000 + :d, null), :chave);"
                   " j = 1; while (j <= 6) do begin k = 1 + mod(:d * 7 + :j * 13, 5000);"
                   " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, NO_ITEM,"
                   " QT_PRODUTO, VL_TOTAL, VL_TOTAL_AJUSTADO, CD_SITUACAO_TRIBUTARIA, CD_CFOP, VL_BASE_TOTAL_ICMS, PO_ALIQ_ICMS, VL_ICMS,"
                   " PO_PIS, VL_PIS) values (:d * 10 + :j, :d, :k, 'PRODUTO', 0, :j, 1, 100, 100, iif(mod(:j, 3) = 0, '060', '000'),"
                   " iif(:compra = 1, '1102', '5102'), 100, 18, 18, 1.65, 1.65); j = j + 1; end i = i + 1; end end")
                   .arg(primeiro)
                   .arg(quantidade)
                   .arg(inicio)
                   .arg(dias));
    };
    // Calling restart() returns the time elapsed and starts again from zero, so each line printed
    // below covers only the work since the line before it.
    QElapsedTimer fase;
    fase.start();
    // Ids run from 1 to documentosMes, and the day wraps after 31 documents. With 10,000
    // documents, 18 days get 323 and the other 13 get 322.
    documentos(1, documentosMes, QStringLiteral("2025-03-01"), 31);
    std::printf("  the month's documents: %lld ms\n", static_cast<long long>(fase.restart()));
    // The 366 days fill the leap year 2024 exactly, ending on 31 December, so January and February
    // 2025 get no documents. A larger scale adds ids and documents per day but no new days.
    documentos(100001, documentosHistorico / 2 * escala, QStringLiteral("2024-01-01"), 366);
    // The start id moves with the scale to stay clear of the range above. At scale 1 the ranges
    // are 100001 to 124000 and 200001 to 224000; at scale 2 they are 100001 to 148000 and 300001
    // to 348000.
    documentos(100001 + 100000 * escala, documentosHistorico / 2 * escala, QStringLiteral("2025-04-01"), 365);
    std::printf("  the history's documents: %lld ms\n", static_cast<long long>(fase.restart()));
    // Freight bills: 500 in the month, 2,000 in the other months.
    executa(
        q, QStringLiteral("execute block as declare i integer = 0; declare chave varchar(44); declare s integer; declare k integer;"
                          " declare p integer; begin while (i < 2500) do begin"
                          " chave = '4125031122233300018157001' || lpad(:i + 1, 9, '0') || '1' || lpad(:i + 1, 8, '0');"
                          " s = 0; k = 43; p = 2; while (k >= 1) do begin s = s + cast(substring(chave from k for 1) as integer) * p;"
                          " p = iif(p = 9, 2, p + 1); k = k - 1; end k = mod(s, 11); chave = chave || iif(k < 2, 0, 11 - k);"
                          " insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, DS_SERIE_CT, NO_CT,"
                          " NO_CHV_CTE, DT_EMISSAO, DT_AQUISICAO_PRESTACAO, VL_SERVICO, CD_CST_ICMS, PO_ALIQ_ICMS, VL_BC_ICMS, VL_ICMS,"
                          " ID_REMETENTE, ID_DESTINATARIO) values (1000000 + :i * 20 + 1, 1, 10001 + mod(:i, 50), 3, '1', :i + 1,"
                          " :chave, iif(:i < 500, date '2025-03-01' + mod(:i, 31), date '2024-01-01' + mod(:i, 366)),"
                          " iif(:i < 500, date '2025-03-01' + mod(:i, 31), date '2024-01-01' + mod(:i, 366)), 100, '000', 12, 100, 12,"
                          " 10001 + mod(:i, 2000), 1); i = i + 1; end end"));
    // A year of daily stock rows of the controlled products, their last
    // days written as the recalculation writes them.
    executa(
        q, QStringLiteral("execute block as declare p integer = 1; declare d integer; declare x varchar(10); begin"
                          " x = rdb$set_context('USER_TRANSACTION', 'ESTOQUE_GRAVA_DIAS', '1');"
                          " while (p <= %1) do begin d = 0; while (d < 365) do begin"
                          " insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
                          " QT_TOTAL_SAIDA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO, DT_FIM_POSICAO) values (:p * 1000 + :d, :p, 1,"
                          " date '2024-04-01' + :d, 1, 1, 10 + mod(:p + :d, 7), 2.5, iif(:d = 364, date '3000-12-31', date '2024-04-01' + :d));"
                          " d = d + 1; end p = p + 1; end"
                          " x = rdb$set_context('USER_TRANSACTION', 'ESTOQUE_GRAVA_DIAS', null); end").arg(bench::tamanho(3000)));
    // This figure joins the bills and the stock rows, neither of which grows with the scale. Stock
    // row ids are p * 1000 + d, which cannot collide while a product has fewer than 1,000 days.
    // The last of the 365 rows falls on 31/03/2025, the end of the month measured, and is the one
    // left open until 3000-12-31.
    std::printf("  bills and daily stock rows: %lld ms\n", static_cast<long long>(fase.restart()));
    // Two fiscal printers, a reduction a day.
    executa(
        q, QStringLiteral("execute block as declare i integer = 0; begin while (i < 62) do begin"
                          " insert into MOV_PDV_RESUMO (ID_PDV_RESUMO, DT_EMISSAO, NO_PDV_SERIE, NO_ECF, NO_REDUCAO_Z, NO_REINICIO,"
                          " NO_CONTADOR_INICIAL, NO_CONTADOR_FINAL, VL_VENDA_BRUTA, VL_TOTAL_GERAL, TP_MODELO_DOC_FISCAL)"
                          " values (:i + 1, date '2025-03-01' + mod(:i, 31), 'ECF' || (1 + :i / 31), 1 + :i / 31, :i + 1, 1, 1, 2, 100, 1000, '2D');"
                          " insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO)"
                          " values (:i + 1, 'ECF' || (1 + :i / 31), date '2025-03-01' + mod(:i, 31), '1800', 100); i = i + 1; end end"));
    // This has to follow the month's documents, since it changes rows already inserted. It takes
    // 99 of them, odd ids to ECF2 and even ids to ECF1, the two series the reductions above use.
    // The history starts at id 100001 and is not touched; if the month holds fewer than 9,901
    // documents, no row matches.
    executa(q, QStringLiteral("update MOV_NF_COMERCIO set NO_PDV_SERIE = 'ECF' || (1 + mod(ID_NF_COMERCIO, 2)), ID_MODELO_DOC_FISCAL = 2"
                                     " where ID_NF_COMERCIO between 9901 and 9999"));
    // Nothing filled above is visible to another connection before this commit, and it has to come
    // before the disconnect.
    tr.commit();
    // The file has to be closed before the path is handed over: banco() may copy it as a plain
    // file, and a copy taken while the engine still had it open could be incomplete.
    db.disconnect();
    // The file stays on disk, and removing it is left to the caller.
    return path;
}

}  // namespace bench
