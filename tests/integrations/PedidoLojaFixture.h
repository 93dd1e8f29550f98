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

#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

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

// The store settings over the server's folder "/pedidos".
inline void preparaLoja(const testsupport::FakeWebServer& loja)
{
    sql(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, ct_empresa, tp_pessoa)"
                       " values (%1, 'EMPLOJA', 'Empresa da Loja', 'LOJA', 'S', 'J')")
            .arg(kEmpresaLoja));
    sql(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, ct_represent, tp_pessoa)"
                       " values (%1, 'VENDLOJA', 'Vendedor da Loja', 'VENDLOJA', 'S', 'F')")
            .arg(kVendedorLoja));
    sql(QStringLiteral("insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque,"
                       " ds_serie_nf, id_modelo_doc, st_financeiro) values (%1, 'LJ', 'Venda Loja', 2, '1', 99, 'N')")
            .arg(kNaturezaLoja));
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

}  // namespace lojafixture
