#include "data/UnCadastroParametros.h"

#include "platform/core/Paths.h"
#include "platform/db/Campos.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using platform::db::DataSet;

namespace data {

namespace {

std::function<void(const QString&, int)> g_alteraTipoEmissao;

QString pastaLocalParametro(const QString& pasta)
{
    QString p = pasta.trimmed();
    while (p.size() > 1 && (p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/'))))
        p.chop(1);
    return p;
}

}  // namespace

QList<ItemParametro> OpcoesTabelaParametro(int idTabela)
{
    QString sql = QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = :tabela");
    if (idTabela == 41)
        sql += QStringLiteral(" and id_opcao_tabela not in (-253, -254)");
    sql += idTabela == 68 ? QStringLiteral(" order by 1 desc") : QStringLiteral(" order by ds_opcao_tabela");
    QList<ItemParametro> itens;
    for (platform::db::Rows r = platform::db::open(shared::mainConnection().IBTransaction, sql, {{"tabela", idTabela}});
         !r.eof(); r.next())
        itens.append({r[0].value(), r[1].asString()});
    return itens;
}

int CasasDecimaisMascara(const QString& mascara, bool preco)
{
    const QString m = mascara.trimmed();
    const qsizetype ponto = m.indexOf(QLatin1Char('.'));
    if (preco) {
        const int casas = ponto < 0 ? int(m.size()) : int(m.size() - ponto - 1);
        return casas == 0 ? 2 : casas;
    }
    return ponto < 0 ? 0 : int(m.size() - ponto - 1);
}

QString MascaraCasasDecimais(int casas, bool preco)
{
    if (preco && casas < 2)
        return QStringLiteral("#,##0.00");
    if (!preco && casas <= 0)
        return QStringLiteral("#,##0");
    return QStringLiteral("#,##0.") + QString(casas, QLatin1Char('0'));
}

int AvancaCasasDecimais(int atual, int passo, int minimo, int maximo)
{
    const int novo = atual + passo;
    return novo < minimo || novo > maximo ? atual : novo;
}

QString PastaComBarra(const QString& pasta) { return platform::withTrailingSeparator(pasta); }

void setAlteraTipoEmissao(std::function<void(const QString&, int)> altera) { g_alteraTipoEmissao = std::move(altera); }

bool TipoEmissaoNFeMudou(const QString& pastaRaiz, const QString& textoOpcao, int idOpcao)
{
    const QString raiz = pastaRaiz.trimmed();
    if (raiz.isEmpty() || !textoOpcao.startsWith(QLatin1Char('1')) || !g_alteraTipoEmissao)
        return false;
    g_alteraTipoEmissao(raiz, idOpcao);
    return true;
}

bool LinkParametroAbrivel(const QString& endereco)
{
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !url.host().isEmpty();
}

bool AbreLinkParametro(const QString& endereco)
{
    if (!LinkParametroAbrivel(endereco))
        return false;
    return shared::openDesktopUrl(QUrl(endereco.trimmed()));
}

bool AbrePastaGED(const QString& pasta)
{
    // The save closes every folder column with "\", a cloud link too.
    const QString semBarra = pastaLocalParametro(pasta);
    if (LinkParametroAbrivel(semBarra))
        return shared::openDesktopUrl(QUrl(semBarra));
    const QString local = pastaLocalParametro(pasta);
    if (local.isEmpty() || !QFileInfo(local).isDir())
        return false;
    return shared::openDesktopUrl(QUrl::fromLocalFile(QFileInfo(local).absoluteFilePath()));
}

void CapturaLinkGED(DataSet& parametros, const QString& textoAreaTransferencia)
{
    if (!textoAreaTransferencia.startsWith(QLatin1String("http")))
        platform::ui::refuse(QStringLiteral("Copie para a área de transferência o link da pasta GED na nuvem"));
    if (!editando(parametros))
        parametros.edit();
    poeCaminho(parametros, "NM_PASTA_EDI", textoAreaTransferencia, QStringLiteral("Pasta para GED"));
}

QString TextoUltimoAvisoVencimento(const QDate& data)
{
    QString texto = QStringLiteral("O último aviso foi gerado no dia ");
    if (data.isValid())
        texto += data.toString(QStringLiteral("dd/MM/yyyy"));
    return texto;
}

QString ArquivoTextoEmail(const QString& pastaEmail, const QString& arquivo)
{
    if (pastaEmail.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a Pasta para controle de e-mail nas configurações gerais do sistema"));
    const QString local = pastaLocalParametro(pastaEmail);
    if (!QFileInfo(local).isDir())
        platform::ui::refuse(QStringLiteral("Não foi encontrada a pasta para controle de e-mail. Pasta selecionada: ") + pastaEmail);
    QDir pasta(local);
    pasta.mkpath(QStringLiteral("Textos"));
    const QString caminho = pasta.filePath(QStringLiteral("Textos/") + arquivo);
    if (!QFileInfo::exists(caminho)) {
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
    }
    return caminho;
}

void GravaParametros(DataSet& parametros, const ValoresTelaParametros& valores)
{
    if (!editando(parametros))
        return;
    auto& tr = shared::mainConnection().IBTransaction;
    platform::db::UnitOfWork unidade(tr, {&parametros});
    poe(parametros, "QT_DIAS_ATRASO_BLOQ_CRED", valores.diasAtrasoBloqueio);
    poe(parametros, "QT_DIAS_VALIDA_CREDITO", valores.diasValidaCredito);
    poe(parametros, "FM_MASCARA_VALOR", MascaraCasasDecimais(valores.casasPreco, true));
    poe(parametros, "FM_MASCARA_QUANTIDADE", MascaraCasasDecimais(valores.casasQuantidade, false));
    poe(parametros, "FM_MASCARA_QTDE_SERV", MascaraCasasDecimais(valores.casasServico, false));
    parametros.post();
    parametros.applyUpdates();
    unidade.commit();
}

}  // namespace data
