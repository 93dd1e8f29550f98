#include "integrations/UnCapturaPedidoLoja.h"
#include "shared/UnDatas.h"

#include "integrations/UnItensPedidoLoja.h"
#include "integrations/UnParcelasPedidoLoja.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

#include <QDir>
#include <QFile>

namespace integrations {

using platform::db::Transaction;

ParametrosLoja LeParametrosLoja(Transaction& tr)
{
    const platform::db::Rows r = platform::db::firstRow(
        tr, QStringLiteral("select first 1 nm_pasta_pedido_loja, id_empresa_loja, id_nat_operacao_loja,"
                           " id_vendedor_loja, st_converter_produto_composto from tab_parametro order by id_parametro"));
    ParametrosLoja p;
    if (r.eof())
        return p;
    p.pasta = r[0].asString().trimmed();
    p.empresa = r[1].asInteger();
    p.natureza = r[2].asInteger();
    p.vendedor = r[3].asInteger();
    p.converteComposto = r[4].asString() == QStringLiteral("S");
    return p;
}

RegrasNaturezaLoja VerificaRegrasNatureza(Transaction& tr, int natureza)
{
    const platform::db::Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select st_exigir_endereco, st_verifica_estoque, st_estoque_disponivel from tab_nat_operacao"
                       " where id_nat_operacao = :n"),
        {{"n", natureza}});
    RegrasNaturezaLoja regras;
    if (r.eof())
        return regras;
    regras.exigeEndereco = r[0].asString() == QStringLiteral("S");
    regras.verificaEstoque = r[1].asString() == QStringLiteral("S");
    regras.estoqueDisponivel = r[2].asString() == QStringLiteral("S");
    return regras;
}

ResultadoCapturaLoja CapturaPedidoLoja(const QString& numero, const std::function<void()>& avanca)
{
    auto passo = [&] {
        if (avanca)
            avanca();
    };
    auto& banco = shared::mainConnection().IBDezeridi;
    Transaction tr(&banco, Transaction::EndAction::Rollback);
    const ParametrosLoja par = LeParametrosLoja(tr);
    if (par.empresa == 0)
        platform::ui::refuse(QStringLiteral("Informe a empresa padrão para os pedidos da loja virtual"));
    if (par.natureza == 0)
        platform::ui::refuse(QStringLiteral("Informe a natureza de operação padrão para os pedidos da loja virtual"));
    if (par.vendedor == 0)
        platform::ui::refuse(QStringLiteral("Informe o vendedor padrão para os pedidos da loja virtual"));
    if (numero.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o número do pedido para capturar"));
    if (par.pasta.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o endereço dos pedidos da loja virtual nos parâmetros."));

    const EnderecoPedidoLoja endereco = MontaEnderecoPedido(par.pasta, numero, platform::programFolder());
    const RegrasNaturezaLoja regras = VerificaRegrasNatureza(tr, par.natureza);
    const RespostaPedidoLoja resposta = BaixaPedidoLoja(endereco.url);
    if (!resposta.recusa.isEmpty())
        platform::ui::refuse(resposta.recusa);
    passo();
    GuardaPedidoLoja(endereco.arquivoLocal, resposta.bytes);
    QString erro;
    const QStringList linhas = NormalizaPedidoLoja(DecodificaPedidoLoja(resposta.bytes, &erro));
    passo();
    const PedidoLoja pedido = LePedidoLoja(linhas);
    const ValoresPedidoLoja valores = ConverteValoresPedido(pedido);
    passo();

    const QDateTime agora = shared::agoraEmpresa();
    const int usuario = shared::logUser();
    ResultadoCapturaLoja r;
    r.arquivo = endereco.arquivoLocal;
    VerificaPedidoLoja(tr, pedido);
    const NaturezaLoja natureza = LeNaturezaLoja(tr, par.natureza);
    VerificaOperacaoPedidoLoja(tr, par.empresa, natureza, pedido);
    const ClientePedidoLoja cliente =
        GravaClientePedidoLoja(tr, pedido, valores, regras.exigeEndereco, usuario, agora);
    r.idPessoa = cliente.idPessoa;
    passo();
    EstadoCapturaLoja estado;
    OperacaoLoja operacao =
        GravaCabecalhoPedidoLoja(tr, par.empresa, par.vendedor, natureza, pedido, valores, cliente, estado);
    passo();
    const SomasItensLoja somas =
        GravaItensPedidoLoja(tr, operacao, natureza, par.converteComposto, pedido, valores, estado);
    passo();
    CompletaTotaisPedidoLoja(tr, operacao, pedido, valores, somas, estado);
    passo();
    // The number is the unit's last counter: its row is held only until the commit.
    NumeraPedidoLoja(tr, operacao, natureza, usuario, agora);
    passo();
    if (operacao.tpPagto != 0 && natureza.financeiro && estado.parcelasPermitidas)
        GeraParcelasPedido(tr, operacao, natureza);
    passo();
    r.idNfComercio = operacao.id;
    tr.commit();
    for (const QString& aviso : cliente.avisos)
        platform::ui::messageBox(aviso, platform::ui::Icon::Warning);
    if (endereco.placeholder && endereco.arquivoFinal != endereco.arquivoLocal) {
        QFile::remove(endereco.arquivoFinal);
        QFile::rename(endereco.arquivoLocal, endereco.arquivoFinal);
        r.arquivo = endereco.arquivoFinal;
    }
    return r;
}

int RetornaIDOperacaoPorPedido(const QString& numero)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return platform::db::scalarOr<int>(
        tr,
        QStringLiteral("select first 1 id_nf_comercio from mov_nf_comercio where ds_pedido_cliente = :n"
                       " order by id_nf_comercio"),
        {{"n", numero}}, 0);
}

}  // namespace integrations
