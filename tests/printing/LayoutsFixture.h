/*
 * Fills the test database with the fixed registers the layouts read, then lets each test add its
 * own documents and installments on top. The order is cria first, then documento, whose rows point
 * at the freight type 9950 and carrier 9012 inserted by cria, then the statements from parcela,
 * which carry a document's id. cria and documento write and commit on their own, while parcela
 * only returns SQL text that the caller must run and commit.
 */
#pragma once

#include "printing/PedidoFixture.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QString>
#include <QStringList>

// Addressees, types and storage registers for the order, quote and
// purchase layouts, over the order fixture (company 9001, products 9101
// to 9107, seller 9004).
//
// Addressee 9010 (legal person, producer code 555) has billing address
// 9611 (also collection), and two delivery-only addresses 9612 (CEP
// 01310100) and 9613. Addressee 9011 (natural person, born 1980-05-02) has
// no address the documents use. Type 9211 prints internal use, 9212 does
// not.
namespace layoutsfixture {

inline void cria()
{
    // Has to come first: the addresses below use city 9501, which no statement in this batch
    // inserts.
    pedidofixture::cria();
    // Rows that others point to come earlier in the list: people and city 9502 before the
    // addresses, storage type 9960 before place 9961. Address 9614 gives person 9011 a row with
    // all three use flags at 'N', so a lookup has to test the flags and not just find an address.
    testsupport::execute({
        "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, no_cnpj_cpf, no_ie_rg, cd_produtor, "
        "tp_pessoa) values (9010, 'Agro Gama Ltda', 'Agro Gama', '310', '11222333000181', '999888', '555', 'J')",
        "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, no_cnpj_cpf, no_ie_rg, tp_pessoa, "
        "dt_nascimento) values (9011, 'Maria Delta', 'Maria', '311', '12345678909', 'MG123', 'F', '1980-05-02')",
        "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa) values (9012, 'Transportes Rapidos', 'Rapidos')",
        "insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (9502, 'São Paulo', 'SP')",
        "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, ds_numero, "
        "ds_complemento, nm_bairro, st_fatura, st_entrega, st_cobranca) values (9611, 9010, '13010200', 9501, "
        "'Rua Faturamento', '10', 'Bloco A', 'Centro', 'S', 'N', 'S')",
        "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, ds_numero, "
        "nm_bairro, st_fatura, st_entrega, st_cobranca) values (9612, 9010, '01310100', 9502, 'Avenida Paulista', "
        "'1000', 'Bela Vista', 'N', 'S', 'N')",
        "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, ds_numero, "
        "nm_bairro, st_fatura, st_entrega, st_cobranca) values (9613, 9010, '01310200', 9502, 'Rua Segunda Entrega', "
        "'20', 'Consolação', 'N', 'S', 'N')",
        "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, ds_numero, "
        "nm_bairro, st_fatura, st_entrega, st_cobranca) values (9614, 9011, '30110000', 9501, 'Rua Sem Uso', "
        "'5', 'Funcionarios', 'N', 'N', 'N')",
        "insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque, "
        "nm_impressao, st_imprime_nota, st_imprimir_valor, st_imprimir_uso_interno) values (9211, 'L1', 'Layout "
        "interno', 1, 'PEDIDO DE VENDA', 'S', 'N', 'S')",
        "insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque, "
        "nm_impressao, st_imprime_nota, st_imprimir_valor, st_imprimir_uso_interno) values (9212, 'L2', 'Layout', 2, "
        "'ORCAMENTO', 'S', 'N', 'N')",
        "insert into fix_tp_frete (id_tp_frete, ds_tp_frete) values (9950, 'Por conta do destinatario')",
        "insert into tab_tp_estoque (id_tp_estoque, ds_tp_estoque) values (9960, 'Disponivel')",
        "insert into tab_local_armazena (id_local_armazena, ds_local_armazena, sg_local_armazena, id_tp_estoque) "
        "values (9961, 'Galpao 1', 'G1', 9960)",
        "insert into tab_apres_produto (id_apres_produto, ds_apres_produto, sg_apres_produto) values (9962, 'Saco "
        "25 kg', 'SC25')",
    });
    shared::mainConnection().IBTransaction.commit();
}

// A document of the layouts: addressee, type, values (an update's set
// list) and its items as "product:quantity:price" (more columns through
// `itens`' own update lists are set by the test).
inline void documento(int id, int natureza, int destinatario, const QString& valores, const QStringList& itens)
{
    // These defaults are the same for each document, including stock movement type 1, even when
    // the operation type is 9212, whose own row has 2. A test that needs another value sets it
    // through `valores`.
    QStringList s = {
        QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_nat_operacao, "
                       "id_destinatario_remetente, id_st_nf, dt_emissao, ds_serie_nf, nr_nota_fiscal, id_vendedor, "
                       "id_plano_pagto, id_tp_frete, id_transportadora, qt_dias_validade, ds_prazo_entrega, "
                       "nm_contato, ds_departamento, ds_email, no_fone, no_fax, id_tp_mov_estoque) values (%1, 9001, "
                       "%2, %3, 3, '2025-03-10', '1', 4321, 9004, 9901, 9950, 9012, 15, '10 dias', 'Joana', "
                       "'Compras', 'joana@gama.com', '(11) 3000-0000', '(11) 3000-0001', 1)")
            .arg(id)
            .arg(natureza)
            .arg(destinatario),
    };
    // Runs after the insert, so it overrides any default above, for instance "nr_nota_fiscal = 10,
    // ds_email = null". Because id is filled in after `valores`, that text must not hold a percent
    // sign followed by a digit.
    if (!valores.isEmpty())
        s << QStringLiteral("update mov_nf_comercio set %1 where id_nf_comercio = %2").arg(valores).arg(id);
    for (int k = 0; k < itens.size(); ++k) {
        // Each item needs all three parts, as p[0] to p[2] are read without a length check;
        // further parts are ignored.
        const QStringList p = itens[k].split(QLatin1Char(':'));
        // The database computes the total: "9101:3:10.50" gives 3 * 10.50 = 31.50, so decimals
        // take a point. Item ids are id * 100 + k: document 7 gets 700, 701 and so on, which stays
        // clear of document 8 up to 100 items. An unknown product leaves the name null.
        s << QStringLiteral("insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, no_item, "
                            "id_produto, nm_produto, po_comissao, qt_produto, vl_unitario, vl_total, vl_ipi) values "
                            "(%1, %2, %3, %4, (select nm_produto from cad_produto where id_produto = %4), 0, %5, %6, "
                            "%5 * %6, 0)")
                 .arg(id * 100 + k)
                 .arg(id)
                 .arg(k + 1)
                 .arg(p[0], p[1], p[2]);
    }
    testsupport::execute(s);
    shared::mainConnection().IBTransaction.commit();
}

// An installment of the document: value, due date ('2025-04-10'),
// payment type.
inline QString parcela(int id, int documento, const char* numero, const char* valor, const char* vencto, int tpPagto)
{
    // The amount fills both vl_documento and vl_baixa, and goes in unquoted, so it must be a plain
    // SQL number. The person is fixed at 9010, whatever the document's addressee. Date and amount
    // are passed to arg in placeholder order, the reverse of the parameter order.
    return QStringLiteral("insert into mov_financeiro (id_financeiro, id_pessoa, id_empresa, id_motivo_financ, "
                          "id_tp_mov_financ, dt_emissao, dt_vencto, vl_documento, vl_baixa, id_situacao_cobranca, "
                          "id_tp_pagto, id_nf_comercio, no_documento) values (%1, 9010, 9001, 40, 1, '2025-03-10', '%2', "
                          "%3, %3, 0, %4, %5, '%6')")
        .arg(id)
        .arg(QLatin1String(vencto), QLatin1String(valor))
        .arg(tpPagto)
        .arg(documento)
        .arg(QLatin1String(numero));
}

}  // namespace layoutsfixture
