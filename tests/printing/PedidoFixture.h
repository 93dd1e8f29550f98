/*
 * Fills the test database with one fixed sales scenario and then adds documents to it on demand.
 * cria() lays down the master rows: people, addresses, contacts, document models, operation types,
 * payment terms and products. documento() writes a header and its items that point to those rows
 * by fixed id, so it has to run after cria(). Both send their SQL through testsupport::execute and
 * then commit the main connection's transaction. The functions are inline so that several test
 * sources can include the header.
 */
#pragma once

#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QString>
#include <QStringList>

// An order of company 9001 to customer 9002 (CPF, delivery address without
// complement), seller 9004, with seven items (products 9101 to 9107, added
// in reverse order of name), of type 9201 ("PEDIDO", prices printed, 2
// copies) and model PD2. Type 9202 prints no values and has no copies.
namespace pedidofixture {

// Clears only the documents with ids 9300 to 9399 and their items; the master rows are plain
// inserts, so their ids must still be free when this runs. Document ids used by tests should stay
// within that range to be covered by the two deletes.
inline void cria()
{
    // Order matters in this list: items are deleted before the headers they belong to, and a
    // person is inserted before the addresses and contacts that carry its id. The final update has
    // no where clause, so it sets the number masks and the company name on whatever rows
    // tab_parametro holds.
    QStringList s = {
        "delete from mov_nf_comercio_item where id_nf_comercio between 9300 and 9399",
        "delete from mov_nf_comercio where id_nf_comercio between 9300 and 9399",
        "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, no_cnpj_cpf, no_ie_rg, nm_web_site) values "
        "(9001, 'Empresa Modelo Ltda', 'Empresa Modelo', '1', '12345678000195', '111222333', 'www.modelo.com.br')",
        "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, no_cnpj_cpf, no_ie_rg) values "
        "(9002, 'Cliente Alfa da Silva', 'Cliente Alfa', '77', '12345678901', 'RG123')",
        "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, no_cnpj_cpf) values "
        "(9003, 'Beta Comercio SA', 'Beta', '78', '98765432000110')",
        "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa) values (9004, 'Vendedor Um', 'Vendedor')",
        "insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (9501, 'Campinas', 'SP')",
        "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, ds_numero, "
        "ds_complemento, nm_bairro, st_fatura, st_entrega) values (9601, 9001, '13010100', 9501, 'Rua da Empresa', "
        "'100', 'Sala 2', 'Centro', 'S', 'N')",
        "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, ds_numero, "
        "ds_complemento, nm_bairro, st_fatura, st_entrega) values (9602, 9002, '13020200', 9501, 'Avenida Brasil', "
        "'55', null, 'Jardim', 'S', 'S')",
        "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, ds_numero, "
        "nm_bairro, st_fatura, st_entrega) values (9603, 9003, '13030300', 9501, 'Rua Beta', '9', 'Vila', 'S', 'S')",
        "insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone, st_fone_principal) values "
        "(9701, 9001, 'Recepcao', '(19) 3333-1000', 'S')",
        "insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone, st_fax_principal) values "
        "(9702, 9001, 'Fax', '(19) 3333-1001', 'S')",
        "insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone, st_fone_principal) values "
        "(9703, 9002, 'Alfa', '(19) 9999-0002', 'S')",
        "insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, ds_cargo, no_fone, nm_e_mail, "
        "st_fone_principal) values (9704, 9004, 'Rep Contato', 'Gerente', '(19) 9888-0004', 'rep@modelo.com.br', 'S')",
        "insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, qt_max_item, qt_max_parcela, "
        "tp_impressora, qt_copias, id_tp_documento) values (9801, 'PD2', 'Pedido 2', 0, 0, 'L', 1, 1)",
        "insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, qt_max_item, qt_max_parcela, "
        "tp_impressora, qt_copias, id_tp_documento) values (9802, 'PD4', 'Pedido 4', 0, 0, 'L', 1, 1)",
        "insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, qt_max_item, qt_max_parcela, "
        "tp_impressora, qt_copias, id_tp_documento) values (9803, 'PD6', 'Pedido 6', 0, 0, 'L', 1, 1)",
        "insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque, "
        "id_modelo_doc, id_modelo_doc_aux, nm_impressao, nm_impressao_aux, st_imprime_nota, st_imprimir_valor, "
        "qt_copias) values (9201, 'P1', 'Pedido', 1, 9801, 9803, 'PEDIDO', 'ORCAMENTO', 'S', 'N', 2)",
        "insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque, "
        "id_modelo_doc, id_modelo_doc_aux, nm_impressao, st_imprime_nota, st_imprimir_valor, qt_copias) values "
        "(9202, 'P2', 'Entrega', 1, 9801, 0, 'ENTREGA', 'N', 'S', null)",
        "insert into tab_plano_pagto (id_plano_pagto, nm_plano_pagto, qt_parcelas) values (9901, '30/60 DIAS', 2)",
        "insert into fix_tp_pagto (id_tp_pagto, ds_tp_pagto) values (9902, 'BOLETO')",
        "insert into fix_tp_pagto (id_tp_pagto, ds_tp_pagto) values (9903, '<NÃO INFORMADO>')",
        "update tab_parametro set fm_mascara_quantidade = ' ###,##0.000 ', fm_mascara_valor = '###,##0.0000', "
        "nm_empresa = 'Empresa Modelo'",
    };
    // Position decides both id and code: i = 0 gives product 9101, 'P7', 'Produto Gamma', and i =
    // 6 gives 9107, 'P1', 'Produto Alpha'. Sorting by id is therefore the exact reverse of sorting
    // by name or code, and a test can tell which order a listing used. The loop bound is a literal
    // 7, so a name added here also needs a change there.
    const char* nomes[] = {"Gamma", "Foxtrot", "Echo", "Delta", "Charlie", "Bravo", "Alpha"};
    for (int i = 0; i < 7; ++i)
        s << QStringLiteral("insert into cad_produto (id_produto, cd_produto, nm_produto, ds_unidade) values "
                            "(%1, 'P%2', 'Produto %3', 'UN')")
                 .arg(9101 + i)
                 .arg(7 - i)
                 .arg(QLatin1String(nomes[i]));
    testsupport::execute(s);
    // Ends the main connection's transaction, so a rollback made later by a test does not reach
    // back past this point.
    shared::mainConnection().IBTransaction.commit();
}

// A document of the fixture: `itens` lines of product 9101 + k with
// quantity k + 1 at 10.5 each.
inline void documento(int id, int natureza, int destinatario, const QString& valores, int itens,
                      const QString& serie = QStringLiteral("'1'"))
{
    // `valores` is pasted unquoted after "set", so it must be a non-empty list of SQL assignments
    // with its own quotes. It is applied after the insert and so wins over the fixed values:
    // "nr_nota_fiscal = 1234567" replaces the 1234. It must not hold a percent sign followed by a
    // digit, which the next arg() could take for its own placeholder. `serie` is raw SQL too,
    // which is why its default carries the single quotes.
    QStringList s = {
        QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_nat_operacao, "
                       "id_destinatario_remetente, id_st_nf, dt_emissao, ds_serie_nf, nr_nota_fiscal, id_vendedor, "
                       "id_plano_pagto, id_tp_pagto, id_tp_frete, qt_dias_validade, ds_prazo_entrega, nm_contato, "
                       "ds_email, no_fone, no_fax, tx_obs_nf) values (%1, 9001, %2, %3, 3, '2025-03-10', %4, 1234, "
                       "9004, 9901, 9902, 1, 15, '10 dias', 'Joana', 'joana@alfa.com', '(19) 3000-0000', "
                       "'(19) 3000-0001', 'Entregar pela manha')")
            .arg(id)
            .arg(natureza)
            .arg(destinatario)
            .arg(serie),
        QStringLiteral("update mov_nf_comercio set %1 where id_nf_comercio = %2").arg(valores).arg(id),
    };
    // Item ids are id * 100 + k, so document 9371 gets 937100, 937101 and so on, and tests rely on
    // that formula to pick an item. For k = 1 the row is item 2, product 9102, quantity 2, total
    // 21.00. Only seven products exist; from k = 7 on the name subquery would find no row and
    // yield null. With zero `itens` the document has a header only.
    for (int k = 0; k < itens; ++k)
        s << QStringLiteral("insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, no_item, id_produto, "
                            "nm_produto, po_comissao, qt_produto, vl_unitario, vl_total, vl_ipi, vl_icms_subst, "
                            "po_aliq_ipi) values (%1, %2, %3, %4, (select nm_produto from cad_produto where id_produto "
                            "= %4), 0, %5, 10.5, %6, 1.25, 0.5, 12)")
                 .arg(id * 100 + k)
                 .arg(id)
                 .arg(k + 1)
                 .arg(9101 + k)
                 .arg(k + 1)
                 .arg(QString::number((k + 1) * 10.5, 'f', 2));
    testsupport::execute(s);
    shared::mainConnection().IBTransaction.commit();
}

}  // namespace pedidofixture
