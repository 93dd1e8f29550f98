#include "reports/UnTabelaRelatorio.h"
#include "shared/UnDatas.h"

#include "data/UnDmDezeridi.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Campos.h"
#include "platform/net/Transfer.h"
#include "shared/UnLog.h"
#include "shared/UnSegredo.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTime>
#include <QUrl>
#include <QUuid>
#include <stdexcept>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace reports {

namespace {

void antesGravarTabelaRelatorio(DataSet& ds)
{
    if (ds.state() == DataSetState::Insert) {
        poe(ds, "ID_USUARIO", shared::logUser());
        poe(ds, "DT_CRIACAO", shared::hoje());
    }
    const QString pasta = txt(ds, "DS_PASTA_SALVAR");
    if (const QString comSeparador = platform::withTrailingSeparator(pasta); comSeparador != pasta) {
        // The closing separator must fit as well: the folder is never cut.
        poeCaminho(ds, "DS_PASTA_SALVAR", comSeparador, QStringLiteral("Pasta para Salvar"));
    }
    // What is typed is the password; what is kept is its encrypted form.
    const QString senha = txt(ds, "DS_SENHA_FTP");
    if (senha.isEmpty() || shared::segredoCifrado(senha))
        return;
    const QString cifrada = shared::cifraSegredo(senha);
    if (cifrada.size() > ds.fieldDef(QStringLiteral("DS_SENHA_FTP")).size)
        platform::ui::refuse(QStringLiteral("A Senha FTP informada é longa demais para ser guardada."));
    poe(ds, "DS_SENHA_FTP", cifrada);
}

}  // namespace

void InstalaRegrasTabelaRelatorio(TDmDezeridi& dm)
{
    dm.IBQ_TabelaRelatorio.AfterInsert = [](DataSet& ds) {
        poe(ds, "ST_ATIVO", QStringLiteral("N"));
        poe(ds, "HO_PUBLICACAO", QTime(0, 0));
        poe(ds, "QT_MESES_PUBLICACAO", 0);
        poe(ds, "ID_TP_RELATORIO", 1);
    };
    dm.IBQ_TabelaRelatorio.BeforePost = antesGravarTabelaRelatorio;
}

PaginasModelo PaginasDoModelo(int tipoRelatorio, bool inserindo)
{
    PaginasModelo p;
    if (tipoRelatorio == 1) {
        p.valida = true;
        p.dadosGerais = true;
        p.publicacao = !inserindo;
    } else if (tipoRelatorio == 2) {
        p.valida = true;
        p.opcoesPublicacao = true;
    }
    return p;
}

EdicaoPublicacao EdicaoDaPublicacao(const QString& tipoAgendamento, const QString& tipoPublicacao)
{
    EdicaoPublicacao e;
    const QString agenda = tipoAgendamento.trimmed();
    if (agenda == QLatin1String("1") || agenda == QLatin1String("2")) {
        e.agendamentoDefinido = true;
        e.hora = agenda == QLatin1String("1");
        e.cronometro = !e.hora;
    }
    const QString destino = tipoPublicacao.trimmed();
    if (destino == QLatin1String("1") || destino == QLatin1String("2")) {
        e.destinoDefinido = true;
        e.pasta = destino == QLatin1String("1");
        e.ftp = !e.pasta;
    }
    return e;
}

void AvancaMesesPublicacao(DataSet& modelo, int passo)
{
    if (!modelo.active() || modelo.isEmpty() || passo == 0)
        return;
    const int atual = inteiro(modelo, "QT_MESES_PUBLICACAO");
    if (passo < 0 && atual <= 0)
        return;
    if (!editando(modelo))
        modelo.edit();
    poe(modelo, "QT_MESES_PUBLICACAO", atual + (passo > 0 ? 1 : -1));
}

ConfiguracaoFtp ConfiguracaoFtpDoModelo(const DataSet& modelo)
{
    ConfiguracaoFtp c;
    c.servidor = txt(modelo, "DS_SERVIDOR_FTP").trimmed();
    c.porta = inteiro(modelo, "NO_PORTA_FTP");
    c.usuario = txt(modelo, "DS_USUARIO_FTP").trimmed();
    c.senha = shared::decifraSegredo(txt(modelo, "DS_SENHA_FTP")).trimmed();
    c.pasta = txt(modelo, "DS_PASTA_FTP").trimmed();
    return c;
}

QString EnderecoPastaFtp(const ConfiguracaoFtp& config)
{
    QString pasta = config.pasta.trimmed();
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return platform::net::fileServerAddress(platform::net::parseFileServer(config.servidor), config.porta,
                                            pasta.split(QLatin1Char('/'), Qt::SkipEmptyParts), true);
}

bool TestaConexaoFTP(const ConfiguracaoFtp& config)
{
    const QString naoConectou = QStringLiteral("Não foi possível conectar ao FTP. Verifique sua conexão com a internet ou se as "
                                               "configurações foram informadas corretamente");
    auto falha = [](const QString& erro, const QString& texto) {
        platform::ui::messageBox(QStringLiteral("ERRO: ") + erro + QStringLiteral(".") + QLatin1Char('\r') + texto,
                                 platform::ui::Icon::Warning);
        return false;
    };
    const QString pasta = EnderecoPastaFtp(config);
    if (pasta.isEmpty())
        return falha(QStringLiteral("Servidor FTP inválido"), naoConectou);

    // A small file of its own, never one of the program's: its name is new
    // every time, so the test never overwrites a file on the server.
    QTemporaryDir temporaria;
    if (!temporaria.isValid())
        return falha(temporaria.errorString(), QStringLiteral("Erro no envio do arquivo de teste!"));
    const QString nome = QStringLiteral("teste-ftp-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".txt");
    const QString local = QDir(temporaria.path()).filePath(nome);
    {
        QFile arquivo(local);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write("Arquivo de teste de envio por FTP.\r\n") < 0)
            return falha(arquivo.errorString(), QStringLiteral("Erro no envio do arquivo de teste!"));
    }
    platform::net::UploadOptions opcoes;
    opcoes.user = config.usuario;
    opcoes.password = config.senha;
    opcoes.caFile = config.caFile;
    opcoes.timeoutSeconds = config.timeoutSeconds;
    const platform::net::TransferResult envio = platform::net::uploadFile(pasta, local, opcoes);
    if (!envio.ok)
        return falha(envio.error, envio.notConnected ? naoConectou : QStringLiteral("Erro no envio do arquivo de teste!"));
    const platform::net::TransferResult exclusao =
        platform::net::deleteRemoteFile(pasta + QString::fromLatin1(QUrl::toPercentEncoding(nome)), opcoes);
    if (!exclusao.ok)
        return falha(exclusao.error, QStringLiteral("Erro no envio do arquivo de teste!"));
    platform::ui::messageBox(QStringLiteral("Arquivo de teste enviado com sucesso!"), platform::ui::Icon::Warning);
    return true;
}

}  // namespace reports
