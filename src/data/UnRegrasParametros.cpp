#include "data/UnRegrasParametros.h"

#include "platform/core/Paths.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSegredo.h"
#include "shell/UnSenha.h"

using platform::db::DataSet;
using platform::ui::Icon;

namespace data {

namespace {

// The parameters screen while it is open.
TelaParametros* g_telaParametros = nullptr;

// The folder columns and their captions on the parameters' screen.
const std::pair<const char*, const char*> kPastas[] = {
    {"NM_CAMINHO_RAIZ_NFE", "Pasta para controle de NF-e"},
    {"NM_PASTA_CTE", "Pasta para leitura de XML de CT-e"},
    {"NM_PASTA_EDI", "Pasta para GED"},
    {"NM_PASTA_EMAIL", "Pasta para controle de e-mail"},
    {"NM_CAMINHO_RAIZ_NFSE", "Pasta para controle de NFS-e"},
    {"NM_PASTA_NFE", "Pasta para leitura de XML de NF-e"},
    {"NM_CAMINHO_RAIZ_MDFE", "Pasta para controle de MDF-e"},
    {"NM_CAMINHO_RAIZ_CTE", "Pasta para controle de CT-e"},
    {"NM_PASTA_ARQUIVO_FTP", "Pasta raiz dos arquivos à serem enviados ao FTP"},
};

[[noreturn]] void recusaApp(const char* texto)
{
    platform::ui::messageBox(QString::fromUtf8(texto), Icon::Error);
    if (g_telaParametros)
        g_telaParametros->mostraVendaExterna();
    throw platform::SilentAbort{};
}

bool pareceHash(const QString& valor) { return valor.startsWith(QLatin1String("$argon2id$")); }

void antesGravarParametros(DataSet& ds)
{
    // 1. folders end in a separator (this machine's, or the "\" a folder
    // written with it alone uses; one already there is not doubled; the
    // separator must fit too: a folder is never cut)
    for (const auto& [pasta, rotulo] : kPastas) {
        const QString valor = txt(ds, pasta);
        const QString comSeparador = platform::withTrailingSeparator(valor);
        if (comSeparador != valor)
            poeCaminho(ds, pasta, comSeparador, QString::fromUtf8(rotulo));
    }
    // 2.
    if (ds.fieldByName(QStringLiteral("ST_HORARIO_DE_VERAO")).isNull())
        ds.setFieldValue(QStringLiteral("ST_HORARIO_DE_VERAO"), QStringLiteral("N"));
    // 3. the sales-force app needs its company, operation type and token
    if (txt(ds, "ST_SINCRONIZAR_APP_FORCA_VENDA") == QLatin1String("S")) {
        if (ds.fieldByName(QStringLiteral("ID_EMPRESA_APP_FORCA_VENDA")).asInteger() == 0)
            recusaApp("Informe a Nossa Zodurad para operações com o APP Força de Vendas");
        if (ds.fieldByName(QStringLiteral("ID_NAT_OPER_SUG_OP_COM_APP_VEND")).asInteger() == 0)
            recusaApp("Informe a Natureza de Operação para Pedido do APP Força de Vendas");
        if (txt(ds, "DS_TOKEN_APP_FORCA_VENDA").isEmpty())
            recusaApp("Informe o Token da Zodurad para operações com o APP Força de Vendas");
    }
    // A password typed in place of the stored one is kept as its hash only.
    for (const QString& coluna : ColunasSenhaParametro()) {
        const QString valor = ds.fieldByName(coluna).asString();
        if (valor.isEmpty() || pareceHash(valor) || valor == ds.oldValue(coluna).toString())
            continue;
        ds.setFieldValue(coluna, shell::hashPassword(valor));
    }
    // The secrets the program hands to a server are kept encrypted; one
    // that would no longer fit its column once encrypted is refused.
    for (const SegredoParametro& s : ColunasSegredoReversivel()) {
        const QString valor = ds.fieldByName(s.coluna).asString();
        if (valor.isEmpty() || shared::segredoCifrado(valor))
            continue;
        const QString cifrado = shared::cifraSegredo(valor);
        if (cifrado.size() > s.largura)
            platform::ui::refuse(QStringLiteral("O texto informado em %1 é longo demais para ser guardado.").arg(s.nome));
        ds.setFieldValue(s.coluna, cifrado);
    }
    // 4. field-change log, the secrets left out
    GravaLogAlteracoes(46, ds, ColunasSecretasParametro());
}

}  // namespace

void setTelaParametros(TelaParametros* tela) { g_telaParametros = tela; }

const QStringList& ColunasSecretasParametro()
{
    static const QStringList colunas = {QStringLiteral("DS_TOKEN_APP_FORCA_VENDA"), QStringLiteral("DS_SENHA_FTP_FAB"),
                                        QStringLiteral("DS_SENHA_EXC_PRO"),         QStringLiteral("DS_SENHA_CAN_VEN"),
                                        QStringLiteral("DS_CSRT_PRODUCAO"),         QStringLiteral("DS_CSRT_HOMOLOGACAO"),
                                        QStringLiteral("DS_TOKEN_SERVICO_DI"),      QStringLiteral("DS_TOKEN_IBPT")};
    return colunas;
}

const QList<SegredoParametro>& ColunasSegredoReversivel()
{
    // the column, its width in the database, its name on the screen
    static const QList<SegredoParametro> colunas = {
        {QStringLiteral("DS_TOKEN_APP_FORCA_VENDA"), 1000, QStringLiteral("Token do APP Força de Vendas")},
        {QStringLiteral("DS_SENHA_FTP_FAB"), 255, QStringLiteral("Senha do FTP do Fabricante")},
        {QStringLiteral("DS_CSRT_PRODUCAO"), 200, QStringLiteral("CSRT de Produção")},
        {QStringLiteral("DS_CSRT_HOMOLOGACAO"), 200, QStringLiteral("CSRT de Homologação")},
        {QStringLiteral("DS_TOKEN_SERVICO_DI"), 200, QStringLiteral("Token do Serviço de Conversão da DI")},
        {QStringLiteral("DS_TOKEN_IBPT"), 200, QStringLiteral("Token do IBPT")},
    };
    return colunas;
}

const QStringList& ColunasSenhaParametro()
{
    static const QStringList colunas = {QStringLiteral("DS_SENHA_EXC_PRO"), QStringLiteral("DS_SENHA_CAN_VEN")};
    return colunas;
}

void InstalaRegrasParametros(TDmDezeridi& dm)
{
    dm.IBQ_Parametros.OnNewRecord = [](DataSet& ds) { ds.setFieldValue(QStringLiteral("ID_PARAMETRO"), 1); };
    dm.IBQ_Parametros.BeforePost = antesGravarParametros;
}

bool ConfereSenhaParametro(const QString& coluna, const QString& senha)
{
    const QString nome = coluna.trimmed().toUpper();
    if (!ColunasSenhaParametro().contains(nome))
        return false;
    const QString guardada = platform::db::scalarOr<QString>(
        shared::mainConnection().IBTransaction, QStringLiteral("select %1 from tab_parametro where id_parametro = 1").arg(nome),
        {}, QString());
    return pareceHash(guardada) && shell::verifyPassword(senha, guardada);
}

}  // namespace data
