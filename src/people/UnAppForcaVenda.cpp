#include "people/UnAppForcaVenda.h"
#include "people/UnAppForcaVendaRegistros.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/net/Http.h"
#include "shared/MainConnection.h"
#include "shared/UnSegredo.h"
#include "shared/UnShell.h"
#include "shared/UnValoresPessoa.h"
#include "shared/UnWeb.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using platform::db::Params;
using platform::db::Rows;

namespace people {

namespace {

[[noreturn]] void recusa(const QString& texto, platform::ui::Icon icone = platform::ui::Icon::Error)
{
    platform::ui::messageBox(texto, icone);
    throw platform::SilentAbort{};
}

// One column of one row, read on the forms' transaction; the key is bound.
QString leCampo(const char* tabela, const char* coluna, const char* chave, int valor)
{
    auto& c = shared::mainConnection();
    return platform::db::scalarOr<QString>(
               c.IBTransaction,
               QStringLiteral("select %1 from %2 where %3 = :id")
                   .arg(QString::fromLatin1(coluna), QString::fromLatin1(tabela), QString::fromLatin1(chave)),
               {{QStringLiteral("id"), valor}}, QString())
        .trimmed();
}

QString campoPessoa(int idPessoa, const char* coluna) { return leCampo("cad_pessoa", coluna, "id_pessoa", idPessoa); }

int inteiroPessoa(int idPessoa, const char* coluna) { return campoPessoa(idPessoa, coluna).toInt(); }

// The outcome of a call, durable at once whatever the caller does next.
void gravaResultado(int idPessoa, int situacao, int status, const QString& mensagem, const QString* idApp)
{
    auto& c = shared::mainConnection();
    QString sql = QStringLiteral("update cad_pessoa set ST_SITUACAO_APP = :situacao, DS_RETORNO_API_APP = :retorno,"
                                 " DS_MENSAGEM_API_APP = :mensagem");
    if (idApp)
        sql += QStringLiteral(", ID_APP_FORCA_VENDA = :idapp");
    Params valores{{QStringLiteral("situacao"), QString::number(situacao)},
                   {QStringLiteral("retorno"), status > 0 ? QVariant(QString::number(status).left(6)) : QVariant()},
                   {QStringLiteral("mensagem"), mensagem.left(100)}};
    if (idApp)
        valores.emplace_back(QStringLiteral("idapp"), idApp->isEmpty() ? QVariant() : QVariant(idApp->left(50)));
    valores.emplace_back(QStringLiteral("id"), idPessoa);
    platform::db::exec(c.IBT_Gen, sql + QStringLiteral(" where id_pessoa = :id"), valores);
    c.IBT_Gen.commitRetaining();
}

QString enderecoBase()
{
    QString base = shared::settingValue(QStringLiteral("AppForcaVendas/EnderecoBase")).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString leToken()
{
    auto& c = shared::mainConnection();
    return shared::decifraSegredo(platform::db::scalarOr<QString>(
                                      c.IBTransaction,
                                      QStringLiteral("select DS_TOKEN_APP_FORCA_VENDA from tab_parametro where id_parametro = 1"),
                                      {}, QString()))
        .trimmed();
}

// The client as the app receives it.
QByteArray corpoCliente(int idPessoa)
{
    auto& c = shared::mainConnection();
    const Rows q = platform::db::firstRow(
        c.IBTransaction,
        QStringLiteral("select ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, ID_VENDEDOR,"
                       " ID_TABELA_PRECO, ID_TP_PAGTO, ID_PLANO_PAGTO, CT_CONTRIBUINTE_ICMS, CT_CATEGORIA"
                       " from cad_pessoa where id_pessoa = :id"),
        {{QStringLiteral("id"), idPessoa}});
    QJsonObject o;
    if (q.eof())
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    auto texto = [&](const char* coluna) { return q[coluna].asString().trimmed(); };
    o.insert(QStringLiteral("codigoExterno"), QString::number(idPessoa));
    o.insert(QStringLiteral("codigo"), texto("CD_PESSOA"));
    o.insert(QStringLiteral("nome"), texto("NM_PESSOA"));
    o.insert(QStringLiteral("nomeFantasia"), texto("NM_PESQUISA"));
    o.insert(QStringLiteral("tipoPessoa"), texto("TP_PESSOA"));
    o.insert(QStringLiteral("cnpjCpf"), texto("NO_CNPJ_CPF"));
    o.insert(QStringLiteral("contribuinteIcms"), texto("CT_CONTRIBUINTE_ICMS"));
    o.insert(QStringLiteral("categoria"), texto("CT_CATEGORIA"));
    const int vendedor = q["ID_VENDEDOR"].asInteger();
    const int tabela = q["ID_TABELA_PRECO"].asInteger();
    const int forma = q["ID_TP_PAGTO"].asInteger();
    const int plano = q["ID_PLANO_PAGTO"].asInteger();
    o.insert(QStringLiteral("vendedor"), RetornaIdVendedorApp(vendedor));
    o.insert(QStringLiteral("tabelaPreco"), RetornaIdAppTabelaPreco(tabela));
    o.insert(QStringLiteral("formaPagamento"), RetornaIdAppFormaPagamento(forma));
    o.insert(QStringLiteral("planoPagamento"), RetornaIdAppPlanoPagamento(plano));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

struct Resposta {
    bool ok = false;
    int status = 0;
    QString mensagem;
    QJsonObject corpo;
};

Resposta chama(const QString& metodo, const QString& caminho, const QByteArray& corpo)
{
    Resposta r;
    const QString base = enderecoBase();
    if (base.isEmpty()) {
        r.mensagem = QStringLiteral("Endereço do APP Força de Vendas não configurado");
        return r;
    }
    const QString token = leToken();
    if (token.isEmpty()) {
        r.mensagem = QStringLiteral("Token do APP Força de Vendas não informado");
        return r;
    }
    const platform::net::HttpResult h = platform::net::httpRequest(
        metodo, base + caminho, corpo, QStringLiteral("application/json"),
        {QByteArray("Accept: application/json"), QByteArray("Authorization: Bearer ") + token.toUtf8()},
        shared::webOptions());
    if (!h.completed) {
        r.mensagem = h.error;
        return r;
    }
    r.status = h.status;
    r.ok = h.status >= 200 && h.status < 300;
    const QJsonDocument doc = QJsonDocument::fromJson(h.body);
    if (doc.isObject())
        r.corpo = doc.object();
    const QString texto = r.corpo.value(QStringLiteral("mensagem")).toString();
    r.mensagem = !texto.isEmpty() ? texto
                 : r.ok           ? QStringLiteral("OK")
                                  : QString::number(h.status) + QLatin1Char(' ') + h.reason;
    return r;
}

QString idDaResposta(const QJsonObject& o)
{
    const QJsonValue v = o.value(QStringLiteral("id"));
    return v.isDouble() ? QString::number(qint64(v.toDouble())) : v.toString().trimmed();  // a JSON number: the app's key
}

QString caminhoCliente(const QString& idApp)
{
    return QStringLiteral("/clientes/") + QString::fromLatin1(QUrl::toPercentEncoding(idApp));
}

}  // namespace

QString RetornaSincronizarAppForcaVenda()
{
    return leCampo("tab_parametro", "ST_SINCRONIZAR_APP_FORCA_VENDA", "id_parametro", 1);
}

void VerificaAppForcaVendaHabilitado()
{
    if (RetornaSincronizarAppForcaVenda() != QLatin1String("S"))
        recusa(QStringLiteral("O APP Força de Vendas precisa estar habilitado"), platform::ui::Icon::Warning);
}

QString RetornaIdVendedorApp(int idVendedor)
{
    return idVendedor > 0 ? campoPessoa(idVendedor, "ID_VENDEDOR_APP_FORCA_VENDA") : QString();
}

QString RetornaIdAppTabelaPreco(int idTabela)
{
    return idTabela > 0 ? leCampo("tab_tabela_preco", "ID_APP_FORCA_VENDA", "id_tabela_preco", idTabela) : QString();
}

QString RetornaIdAppFormaPagamento(int idFormaPagamento)
{
    return idFormaPagamento > 0 ? leCampo("fix_tp_pagto", "ID_APP_FORCA_VENDA", "id_tp_pagto", idFormaPagamento)
                                : QString();
}

QString RetornaIdAppPlanoPagamento(int idPlano)
{
    return idPlano > 0 ? leCampo("tab_plano_pagto", "ID_APP_FORCA_VENDA", "id_plano_pagto", idPlano) : QString();
}

void ValidaDadosClienteApp(int idPessoa)
{
    const int vendedor = inteiroPessoa(idPessoa, "ID_VENDEDOR");
    if (vendedor <= 0)
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar o vendedor na aba 2E."));
    if (RetornaIdVendedorApp(vendedor).isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar o ID do vendedor no APP na aba 3B do "
                              "cadastro do Vendedor"));
    if (RetornaIdAppTabelaPreco(inteiroPessoa(idPessoa, "ID_TABELA_PRECO")).isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar a Tabela de Preços na aba 2E e "
                              "atualizar esta tabela no APP"));
    if (RetornaIdAppFormaPagamento(inteiroPessoa(idPessoa, "ID_TP_PAGTO")).isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar a Forma de Pagamento na aba 2E e "
                              "atualizar esta informação no APP"));
    if (RetornaIdAppPlanoPagamento(inteiroPessoa(idPessoa, "ID_PLANO_PAGTO")).isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar o Plano de Pagamento na aba 2E e "
                              "atualizar esta informação no APP"));
    if (campoPessoa(idPessoa, "CT_CONTRIBUINTE_ICMS").isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar a Opção de Contribuinte do ICMS na "
                              "aba 2B"));
    if (campoPessoa(idPessoa, "CT_CATEGORIA").isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar a Opção de Uso dos Produtos na aba 2B"));
}

bool IncluiClienteAppForcaVenda(int idPessoa, QString& retorno)
{
    const Resposta r = chama(QStringLiteral("POST"), QStringLiteral("/clientes"), corpoCliente(idPessoa));
    retorno = r.mensagem;
    const QString id = idDaResposta(r.corpo);
    const bool ok = r.ok && !id.isEmpty();
    if (r.ok && id.isEmpty())
        retorno = QStringLiteral("O APP não informou o ID do cliente");
    gravaResultado(idPessoa, ok ? APP_INCLUIDO : APP_FALHA_INCLUSAO, r.status, retorno, ok ? &id : nullptr);
    return ok;
}

bool AlteraClienteAppForcaVenda(int idPessoa, const QString& idApp, QString& retorno)
{
    const Resposta r = chama(QStringLiteral("PUT"), caminhoCliente(idApp), corpoCliente(idPessoa));
    retorno = r.mensagem;
    gravaResultado(idPessoa, r.ok ? APP_ALTERADO : APP_FALHA_ALTERACAO, r.status, retorno, nullptr);
    return r.ok;
}

bool ExcluiClienteAppForcaVenda(int idPessoa, const QString& idApp, QString& retorno)
{
    const Resposta r = chama(QStringLiteral("DELETE"), caminhoCliente(idApp), {});
    retorno = r.mensagem;
    const QString semId;
    gravaResultado(idPessoa, r.ok ? APP_EXCLUIDO : APP_FALHA_EXCLUSAO, r.status, retorno, r.ok ? &semId : nullptr);
    return r.ok;
}

void AtualizaPessoaApp(int idPessoa)
{
    VerificaAppForcaVendaHabilitado();
    ValidaDadosClienteApp(idPessoa);
    const QString idApp = campoPessoa(idPessoa, "ID_APP_FORCA_VENDA");
    QString retorno;
    if (!idApp.isEmpty())
        AlteraClienteAppForcaVenda(idPessoa, idApp, retorno);
    else
        IncluiClienteAppForcaVenda(idPessoa, retorno);
}

void ExcluiPessoaApp(int idPessoa)
{
    VerificaAppForcaVendaHabilitado();
    const QString situacao = campoPessoa(idPessoa, "ST_SITUACAO_APP");
    if (situacao.isEmpty())
        recusa(QStringLiteral("Este registro não foi cadastrado no APP"));
    if (situacao == QLatin1String("4"))
        recusa(QStringLiteral("Este registro já foi excluído no APP"));
    const QString idApp = campoPessoa(idPessoa, "ID_APP_FORCA_VENDA");
    QString retorno;
    if (!idApp.isEmpty())
        ExcluiClienteAppForcaVenda(idPessoa, idApp, retorno);
}

void IncluiClienteAuvo(int idPessoa)
{
    if (idPessoa <= 0)
        return;
    const QString codigo = campoPessoa(idPessoa, "CD_INTERNO_AUVO");
    if (!codigo.isEmpty() && codigo.toInt() > 0)
        recusa(QStringLiteral("Este cliente já foi incluído no Sistema Auvo. Clique no botão para consultar."),
               platform::ui::Icon::Warning);
    if (codigo == QLatin1String("0"))
        recusa(QStringLiteral("Este cliente já está sendo incluído no Sistema Auvo. Aguarde alguns instantes e clique "
                              "no botão para consultar."),
               platform::ui::Icon::Warning);
    if (!codigo.isEmpty() && codigo != QLatin1String("-1"))
        return;
    if (RetornaLatitudeEnderecoPessoa(idPessoa, 2) == 0.0)  // a coordinate, read by a shared routine as double
        recusa(QStringLiteral("Para fazer a inclusão no Sistema Auvo é necessário que sejam informadas as coordenadas "
                              "GPS (latitude e Longitude) do endereço de entrega."));
    auto& c = shared::mainConnection();
    platform::db::exec(c.IBTransaction, QStringLiteral("update cad_pessoa set CD_INTERNO_AUVO = 0 where id_pessoa = :id"),
                       {{QStringLiteral("id"), idPessoa}});
    c.IBTransaction.commitRetaining();
    recusa(QStringLiteral("Este cliente será incluído automaticamente no Sistema Auvo. Aguarde alguns instantes e "
                          "clique no botão para consultar."),
           platform::ui::Icon::Warning);
}

QString EnderecoClienteAuvo(const QString& codigo)
{
    QString site = shared::settingValue(QStringLiteral("AtendimentoExterno/Site")).trimmed();
    if (!LinkWebValido(site))
        return {};
    if (!site.endsWith(QLatin1Char('/')))
        site += QLatin1Char('/');
    return site + QStringLiteral("gerenciarClientes/cliente/") + QString::number(codigo.toLongLong());
}

void ConsultaClienteAuvo(int idPessoa)
{
    if (idPessoa <= 0)
        return;
    const QString codigo = campoPessoa(idPessoa, "CD_INTERNO_AUVO");
    if (codigo == QLatin1String("-1"))
        recusa(QStringLiteral("Este cliente não foi incluído no Sistema Auvo.") + QLatin1Char('\n')
               + QStringLiteral("Motivo: ") + QLatin1Char('\n') + campoPessoa(idPessoa, "DS_RETORNO_AUVO"));
    if (codigo == QLatin1String("0"))
        recusa(QStringLiteral("Este cliente já está sendo incluído no Sistema Auvo. Aguarde alguns instantes e clique "
                              "novamente no botão para consultar."),
               platform::ui::Icon::Warning);
    if (codigo.isEmpty())
        recusa(QStringLiteral("Este cliente ainda não foi incluído no Sistema Auvo. Clique no botão para incluir."),
               platform::ui::Icon::Warning);
    const QString endereco = EnderecoClienteAuvo(codigo);
    if (endereco.isEmpty())
        recusa(QStringLiteral("Não foi informado o endereço do Sistema Auvo nas configurações"),
               platform::ui::Icon::Warning);
    shared::openDesktopUrl(QUrl(endereco));
}

}  // namespace people

// The call frame for the registers published by name
// (people/UnAppForcaVendaRegistros.h).

namespace people {

RespostaAppForcaVenda ChamaAppForcaVenda(const QString& metodo, const QString& caminho, const QByteArray& corpo)
{
    const Resposta r = chama(metodo, caminho, corpo);
    RespostaAppForcaVenda out;
    out.ok = r.ok;
    out.status = r.status;
    out.mensagem = r.mensagem;
    const QJsonValue dados = r.corpo.value(QStringLiteral("data"));
    if (dados.isObject())
        out.idDados = idDaResposta(dados.toObject());
    return out;
}

}  // namespace people
