#pragma once

// Order files of the online store and the fixture database the capture
// suites share: a company, a seller and an operation type in the store
// settings, the store answered by a FakeWebServer on 127.0.0.1.

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"
#include "integrations/UnCapturaPedidoLoja.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <ostream>

#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace lojafixture {

// The 46 order elements in the file's order, with the values of a plain order.
inline std::vector<std::pair<QString, QString>> elementosPadrao()
{
    return {
        {"DATA", "16/12/2026"},
        {"NUMEROCOMPRA", "123"},
        {"IP", "10.0.0.1"},
        {"SUBTOTALPEDIDO", "R$20,00"},
        {"DESCONTOPROGRESSIVO", "0.00"},
        {"DIFERENCIALICMS", "0.00"},
        {"DESCONTOCONCEDIDO", "0.00"},
        {"DESCONTOCUPOM", "0.00"},
        {"CODIGOCUPOM", ""},
        {"FRETEPEDIDO", "0.00"},
        {"FRETEPESO", "1"},
        {"FRETEMEDIDAS", "1x1x1"},
        {"TOTALPEDIDO", "R$20,00"},
        {"MEIOTRANSPORTE", "CORREIOS"},
        {"PREVISAOENTREGA", "5 dias"},
        {"PARCELAS", "3x"},
        {"FORMADEPAGAMENTO", "Cartão"},
        {"NOMECOMPRADOR", "Maria da Silva"},
        {"RUACOMPRADOR", "Rua das Flores"},
        {"NUMERORUACOMPRADOR", "10"},
        {"COMPLEMENTOENDERECOCOMPRADOR", "Apto 1"},
        {"BAIRROCOMPRADOR", "Centro"},
        {"CIDADECOMPRADOR", "São Paulo"},
        {"ESTADOCOMPRADOR", "sp"},
        {"CEPCOMPRADOR", "01001000"},
        {"PAISCOMPRADOR", "Brasil"},
        {"DDDCOMPRADOR", "11"},
        {"TELEFONECOMPRADOR", "12345678"},
        {"DDDCELULARCOMPRADOR", "11"},
        {"TELEFONECELULARCOMPRADOR", "987654321"},
        {"CPFCOMPRADOR", "12345678909"},
        {"RGCOMPRADOR", "123456"},
        {"EMAILCOMPRADOR", "maria@example.com"},
        {"ANIVERSARIOCOMPRADOR", "01/02/1980"},
        {"OBSVENDA", "Sem observações"},
        {"EMBALAGEMPRESENTE", "N"},
        {"NOMEENTREGA", "Maria da Silva"},
        {"RUAENTREGA", "Rua das Flores"},
        {"NUMERORUAENTREGA", "10"},
        {"BAIRROENTREGA", "Centro"},
        {"CIDADEENTREGA", "São Paulo"},
        {"ESTADOENTREGA", "SP"},
        {"CEPENTREGA", "01001000"},
        {"PAISENTREGA", "Brasil"},
        {"DDDENTREGA", "11"},
        {"TELEFONEENTREGA", "12345678"},
    };
}

struct ItemXml {
    QString codigo, valor, quantidade, total;
};

// The order file: header lines, one element per line (values changed by
// `troca`; a value "<omit>" leaves the element out), the product blocks
// and the closing tags.
inline QByteArray pedidoXml(const QMap<QString, QString>& troca = {},
                            const std::vector<ItemXml>& itens = {{"ABC", "10.00", "2", "20.00"}})
{
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PEDIDOS>\n<VENDA>\n");
    for (auto [nome, valor] : elementosPadrao()) {
        if (troca.contains(nome))
            valor = troca.value(nome);
        if (valor == QStringLiteral("<omit>"))
            continue;
        s += QStringLiteral("<%1>%2</%1>\n").arg(nome, valor);
    }
    for (const ItemXml& i : itens)
        s += QStringLiteral("<PRODUTO>\n<NCM>12345678</NCM>\n<CODIGO>%1</CODIGO>\n<VALOR>%2</VALOR>\n"
                            "<QUANTIDADE>%3</QUANTIDADE>\n<TOTAL>%4</TOTAL>\n</PRODUTO>\n")
                 .arg(i.codigo, i.valor, i.quantidade, i.total);
    s += QStringLiteral("</VENDA>\n</PEDIDOS>\n");
    return s.toUtf8();
}

inline void sql(const QString& s) { testsupport::execute({s}); }
inline void commit() { shared::mainConnection().IBDezeridi.defaultTransaction()->commit(); }

// The first column of the first row, committed data.
inline QString le(const QString& s) { return testsupport::readValue(s); }
inline int conta(const QString& tabela, const QString& onde = {})
{
    return le(QStringLiteral("select count(*) from ") + tabela + (onde.isEmpty() ? QString() : QStringLiteral(" where ") + onde))
        .toInt();
}

constexpr int kEmpresaLoja = 9001;
constexpr int kVendedorLoja = 9002;
constexpr int kNaturezaLoja = 9003;
constexpr int kMotivoLoja = 9005;
constexpr int kTpPagtoLoja = 9006;
constexpr int kPlanoLoja = 9007;
constexpr int kProdutoAbc = 9101;

// The store settings over the server's folder "/pedidos".
inline void preparaLoja(const testsupport::FakeWebServer& loja)
{
    sql(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, ct_empresa, tp_pessoa)"
                       " values (%1, 'EMPLOJA', 'Empresa da Loja', 'LOJA', 'S', 'J')")
            .arg(kEmpresaLoja));
    sql(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, ct_represent, tp_pessoa)"
                       " values (%1, 'VENDLOJA', 'Vendedor da Loja', 'VENDLOJA', 'S', 'F')")
            .arg(kVendedorLoja));
    sql(QStringLiteral("insert into tab_motivo_financ (id_motivo_financ, ds_motivo_financ, id_grupo_motivo,"
                       " id_tp_mov_financ, ds_historico) values (%1, 'Venda Loja', 1, 1, 'Pedido da loja')")
            .arg(kMotivoLoja));
    sql(QStringLiteral("insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque,"
                       " ds_serie_nf, id_modelo_doc, st_financeiro, id_motivo_financ, cd_cfop) values (%1, 'LJ',"
                       " 'Venda Loja', 2, '1', 99, 'S', %2, '5102')")
            .arg(kNaturezaLoja)
            .arg(kMotivoLoja));
    sql(QStringLiteral("insert into tab_num_documento (id_num_documento, id_empresa, id_modelo_doc, ds_serie_nf,"
                       " no_proximo_num) values (9001, %1, 99, '1', 100)")
            .arg(kEmpresaLoja));
    sql(QStringLiteral("insert into fix_tp_pagto (id_tp_pagto, ds_tp_pagto) values (%1, 'Cartão')").arg(kTpPagtoLoja));
    sql(QStringLiteral("insert into tab_plano_pagto (id_plano_pagto, nm_plano_pagto, qt_parcelas, qt_prazo1, qt_prazo2,"
                       " qt_prazo3, po_despesa_cobranca) values (%1, 'Cartão 3x', 3, 30, 60, 90, 0)")
            .arg(kPlanoLoja));
    sql(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, ct_transport, tp_pessoa)"
                       " values (9004, 'TRANSP', 'Correios', 'CORREIOS', 'S', 'J')"));
    sql(QStringLiteral("insert into cad_produto (id_produto, cd_produto, nm_produto, ds_produto_nf, ds_unidade, vl_venda,"
                       " vl_custo, peso_bruto, peso_liquido) values (%1, 'ABC', 'Produto ABC', 'PRODUTO ABC', 'UN', 10, 6,"
                       " 1.5, 1)")
            .arg(kProdutoAbc));
    sql(QStringLiteral("update tab_parametro set nm_pasta_pedido_loja = '%1/pedidos', id_empresa_loja = %2,"
                       " id_nat_operacao_loja = %3, id_vendedor_loja = %4")
            .arg(loja.base())
            .arg(kEmpresaLoja)
            .arg(kNaturezaLoja)
            .arg(kVendedorLoja));
    commit();
}

// Runs the action; true when it was refused (the silent abort).
template <typename F>
bool recusado(F&& f)
{
    try {
        f();
    } catch (const platform::SilentAbort&) {
        return true;
    }
    return false;
}

inline QStringList mensagens()
{
    QStringList m;
    for (const auto& s : platform::ui::Script::shown())
        m << s.text;
    return m;
}

// The suite of the capture: the installed database with the store
// settings, the store on 127.0.0.1, each test starting without operations,
// customers or order copies.
class CapturaLojaSuite : public testsupport::InstalledDatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        InstalledDatabaseSuite::SetUpTestSuite();
        loja_ = new testsupport::FakeWebServer;
        preparaLoja(*loja_);
    }
    static void TearDownTestSuite()
    {
        delete loja_;
        loja_ = nullptr;
        InstalledDatabaseSuite::TearDownTestSuite();
    }

public:
    void SetUp() override
    {
        InstalledDatabaseSuite::SetUp();
        platform::ui::Script::install();
        for (const char* t : {"delete from mov_financeiro", "delete from mov_nf_comercio_item", "delete from mov_log_controle",
                              "delete from mov_nf_comercio", "delete from cad_contato_pessoa", "delete from cad_end_pessoa"})
            sql(QString::fromLatin1(t));
        sql(QStringLiteral("delete from cad_pessoa where id_pessoa not in (%1, %2) and ct_empresa is distinct from 'S'"
                           " and ct_transport is distinct from 'S'")
                .arg(kEmpresaLoja)
                .arg(kVendedorLoja));
        commit();
        QDir(pasta()).removeRecursively();
    }
    void TearDown() override
    {
        platform::ui::Script::uninstall();
        InstalledDatabaseSuite::TearDown();
    }

    static QString pasta() { return platform::joinPath(platform::programFolder(), QStringLiteral("Pedido")); }

    // Serves the order as "<numero>.xml" and captures it; true when refused.
    static bool captura(const QByteArray& xml, const QString& numero = QStringLiteral("123"))
    {
        loja_->set(QStringLiteral("/pedidos/") + numero + QStringLiteral(".xml"), 200, xml);
        platform::ui::Script::clearShown();
        return recusado([&] { integrations::CapturaPedidoLoja(numero); });
    }

    static int pessoaCpf(const QString& cpf)
    {
        return le(QStringLiteral("select id_pessoa from cad_pessoa where no_cnpj_cpf = '%1'").arg(cpf)).toInt();
    }

    // A known customer with a billing address and its main contact.
    static void clienteConhecido(const QString& nome, bool comFatura = true)
    {
        const int cidade = cidadeSaoPaulo();
        sql(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, no_cnpj_cpf, no_ie_rg, id_st_credito,"
                           " ct_cliente) values (777, 'C777', '%1', '12345678909', '123456', 1, 'S')")
                .arg(nome));
        if (comFatura)
            sql(QStringLiteral("insert into cad_end_pessoa (id_end_pessoa, id_pessoa, id_cidade, no_cep, nm_logradouro,"
                               " ds_numero, ds_complemento, nm_bairro, st_fatura, st_entrega) values (777, 777, %1,"
                               " '01001000', 'Rua das Flores', '10', 'Apto 1', 'Centro', 'S', 'S')").arg(cidade));
        sql(QStringLiteral("insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone, nm_e_mail,"
                           " st_fone_principal, st_contato_cobranca, st_contato_comercial, st_email_principal,"
                           " st_contato_entrega) values (777, 777, 'Maria da Silva', '(11) 1234-5678',"
                           " 'velho@example.com', 'S', 'S', 'S', 'S', 'S')"));
        commit();
    }

    // The city the capture finds for "SAO PAULO"/"SP", made when missing.
    static int cidadeSaoPaulo()
    {
        const QString achada = le(QStringLiteral("select first 1 id_cidade from tab_cidade where upper(nm_cidade) ="
                                                 " 'SAO PAULO' and upper(sg_estado) = 'SP' order by id_cidade"));
        if (!achada.isEmpty())
            return achada.toInt();
        sql(QStringLiteral("insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (777001, 'SAO PAULO', 'SP')"));
        commit();
        return 777001;
    }

    static inline testsupport::FakeWebServer* loja_ = nullptr;
};


}  // namespace lojafixture
