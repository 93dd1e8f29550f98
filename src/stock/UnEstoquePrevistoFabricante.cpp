#include "stock/UnEstoquePrevistoFabricante.h"

#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "products/UnPlanilhaEntrada.h"
#include "shared/MainConnection.h"
#include "shared/UnSegredo.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <optional>
#include <stdexcept>

namespace stock {

using platform::Decimal;
using platform::db::Database;
using platform::db::Rows;
using platform::db::Transaction;

QList<FabricantePrevisao> ListaFabricantesPrevisao()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<FabricantePrevisao> out;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_pessoa, nm_pesquisa, cd_pessoa from cad_pessoa"
                                                          " where ct_fabrica = 'S' order by nm_pesquisa"));
         !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed(), r[2].asString().trimmed()});
    return out;
}

ParametrosFtpFabricante CarregaParametrosFTP(Database& database)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    ParametrosFtpFabricante p;
    const Rows r = platform::db::firstRow(tr, QStringLiteral("select first 1 NM_SERVIDOR_FTP_FAB, NM_CONTA_FTP_FAB, DS_SENHA_FTP_FAB,"
                                                             " NO_PORTA_FTP_FAB from TAB_PARAMETRO order by ID_PARAMETRO"));
    if (r.eof())
        return p;
    p.servidor = r[0].asString().trimmed();
    p.conta = r[1].asString().trimmed();
    p.senha = shared::decifraSegredo(r[2].asString().trimmed());
    p.porta = r[3].asInteger();
    return p;
}

void GravaParametrosFTP(Database& database, const ParametrosFtpFabricante& p)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    const QString senha = p.senha.trimmed();
    platform::db::exec(tr,
                       QStringLiteral("update TAB_PARAMETRO set NM_SERVIDOR_FTP_FAB = :servidor, NM_CONTA_FTP_FAB = :conta,"
                                      " DS_SENHA_FTP_FAB = :senha, NO_PORTA_FTP_FAB = :porta"),
                       {{"servidor", p.servidor.trimmed()},
                        {"conta", p.conta.trimmed()},
                        {"senha", senha.isEmpty() ? QString() : shared::cifraSegredo(senha)},
                        {"porta", p.porta}});
    tr.commit();
}

bool FtpSemTlsPermitido(const QString& servidor)
{
    const QString host = platform::net::parseFileServer(servidor).host;
    if (host.isEmpty())
        return false;
    static const QRegularExpression separador(QStringLiteral("[;,\\s]+"));
    const QStringList permitidos =
        shared::settingValue(QStringLiteral("FTP/ServidoresSemTLS")).split(separador, Qt::SkipEmptyParts);
    for (const QString& p : permitidos)
        if (p.compare(host, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString EnderecoArquivoFabricante(const ParametrosFtpFabricante& p, const QString& arquivo)
{
    if (arquivo.trimmed().isEmpty())
        return {};
    const platform::net::FileServer servidor = platform::net::parseFileServer(p.servidor);
    int porta = p.porta;
    if (porta <= 0)
        porta = servidor.scheme == QLatin1String("sftp") ? 22 : servidor.scheme == QLatin1String("ftps") ? 990 : 21;
    return platform::net::fileServerAddress(servidor, porta, {arquivo}, false);
}

QString NomeArquivoPrevisao(const QString& codigoFabricante)
{
    return QStringLiteral("Previsão do Estoque - ") + codigoFabricante.trimmed() + QStringLiteral(".xls");
}

platform::net::UploadOptions OpcoesFtpFabricante(const ParametrosFtpFabricante& p)
{
    platform::net::UploadOptions o;
    o.user = p.conta.trimmed();
    o.password = p.senha.trimmed();
    o.caFile = shared::settingValue(QStringLiteral("Web/CertificadosCA"));
    o.allowPlainFtp = platform::net::parseFileServer(p.servidor).scheme == QLatin1String("ftp") && FtpSemTlsPermitido(p.servidor);
    o.timeoutSeconds = 60;
    o.maxBytes = shared::webOptions(shared::WebKind::Download).maxBytes;
    return o;
}

platform::net::TransferResult TestaConexaoFTP(const ParametrosFtpFabricante& p)
{
    const QString endereco = EnderecoArquivoFabricante(p, QStringLiteral("x"));
    if (endereco.isEmpty()) {
        platform::net::TransferResult r;
        r.notConnected = true;
        r.error = QStringLiteral("Servidor FTP inválido");
        return r;
    }
    return platform::net::checkRemoteLogin(endereco, OpcoesFtpFabricante(p));
}

platform::net::TransferResult BaixaPlanilhaPrevisao(const ParametrosFtpFabricante& p, const QString& codigoFabricante,
                                                    const QString& pasta, QString* caminho)
{
    platform::net::TransferResult r;
    const QString nome = NomeArquivoPrevisao(codigoFabricante);
    // The name comes from the manufacturer's code: no separator may lead elsewhere.
    if (nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))) {
        r.error = QStringLiteral("Código do fabricante inválido para o nome do arquivo");
        return r;
    }
    const QString endereco = EnderecoArquivoFabricante(p, nome);
    if (endereco.isEmpty()) {
        r.notConnected = true;
        r.error = QStringLiteral("Servidor FTP inválido");
        return r;
    }
    if (!QDir().mkpath(pasta)) {
        r.error = QStringLiteral("Não pode ser Criado o Diretório ") + pasta;
        return r;
    }
    const QString local = QDir(pasta).filePath(nome);
    if (QFile::exists(local) && !QFile::remove(local)) {
        r.error = QStringLiteral("Não foi possivel deletar o arquivo ") + local;
        return r;
    }
    r = platform::net::downloadRemoteFile(endereco, local, OpcoesFtpFabricante(p));
    if (r.ok && caminho)
        *caminho = local;
    return r;
}

namespace {

std::optional<QDate> dataCelula(const products::PlanilhaEntrada& planilha, int linha, int coluna)
{
    const products::CelulaEntrada c = planilha.celula(linha, coluna);
    if (c.tipo == products::CelulaEntrada::Tipo::Data && c.data.isValid())
        return c.data.date();
    const QString t = c.texto.trimmed();
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy"}) {
        QDate d = QDate::fromString(t, QLatin1String(formato));
        if (d.isValid()) {
            if (d.year() < 1950)
                d = d.addYears(100);
            return d;
        }
    }
    return std::nullopt;
}

}  // namespace

ResultadoImportacaoPrevisao CarregaPlanilhaEstoquePrevisto(Database& database, int idFabrica, const QString& caminho,
                                                           const std::function<bool(const QString&)>& continuaSemProduto,
                                                           const std::function<void(int, int)>& passo)
{
    ResultadoImportacaoPrevisao res;
    const auto problema = [&res] {
        res.mensagem = QStringLiteral("Ocorreram problemas na importação do arquivo. Erro: Produto ") + res.ultimoCodigo
                       + QStringLiteral(" não encontrado");
        return res;
    };
    QString motivo;
    const std::optional<products::PlanilhaEntrada> planilha = products::LePlanilhaEntradaConteudo(caminho, &motivo);
    if (!planilha) {
        res.mensagem = QStringLiteral("Ocorreram problemas na importação do arquivo. Erro: ") + motivo;
        return res;
    }
    const int ultima = planilha->linhas();  // rows 0 .. ultima-1; row 0 holds the titles
    Transaction tr(&database, Transaction::EndAction::Rollback);
    platform::db::exec(tr, QStringLiteral("delete from mov_estoque_fab where id_fabrica = :fabrica"), {{"fabrica", idFabrica}});
    bool interrompida = false;
    for (int linha = 1; linha < ultima; ++linha) {
        if (passo)
            passo(linha, ultima - 1);
        const QString codigo = planilha->texto(linha, 0).trimmed();
        res.ultimoCodigo = codigo;
        const int produto = platform::db::scalarOr<int>(
            tr, QStringLiteral("select first 1 id_produto from cad_produto where cd_produto = :codigo order by id_produto"),
            {{"codigo", codigo}}, 0);
        if (produto == 0) {
            if (continuaSemProduto && continuaSemProduto(codigo))
                continue;
            interrompida = true;
            break;
        }
        const std::optional<QDate> data = dataCelula(*planilha, linha, 1);
        if (!data) {
            res.mensagem = QStringLiteral("Ocorreram problemas na importação do arquivo. Erro: a data \"%1\" da linha %2 não é "
                                          "uma data válida")
                               .arg(planilha->texto(linha, 1).trimmed())
                               .arg(linha + 1);
            return res;
        }
        std::optional<Decimal> quantidades[3];
        for (int c = 0; c < 3; ++c) {
            quantidades[c] = planilha->decimal(linha, c + 2);
            if (!quantidades[c] && !planilha->texto(linha, c + 2).trimmed().isEmpty()) {
                res.mensagem = QStringLiteral("Ocorreram problemas na importação do arquivo. Erro: o valor \"%1\" da linha %2, "
                                              "coluna %3, não é um número válido")
                                   .arg(planilha->texto(linha, c + 2).trimmed())
                                   .arg(linha + 1)
                                   .arg(c + 3);
                return res;
            }
        }
        const auto valor = [&quantidades](int c) -> QVariant {
            return quantidades[c] ? platform::db::dec(*quantidades[c]) : QVariant();
        };
        platform::db::exec(tr,
                           QStringLiteral("insert into mov_estoque_fab (ID_ESTOQUE_FAB, ID_PRODUTO, ID_FABRICA, DT_PREVISTA,"
                                          " QT_PRODUCAO_PREV, QT_VENDA_PREV, QT_ESTOQUE_PREV)"
                                          " values (:id, :produto, :fabrica, :data, :producao, :venda, :estoque)"),
                           {{"id", platform::db::nextKey(tr, QStringLiteral("GEN_MOV_ESTOQUE_FAB_ID"))},
                            {"produto", produto},
                            {"fabrica", idFabrica},
                            {"data", *data},
                            {"producao", valor(0)},
                            {"venda", valor(1)},
                            {"estoque", valor(2)}});
        ++res.inseridas;
    }
    if (interrompida || ultima <= 1)
        return problema();
    tr.commit();
    res.sucesso = true;
    res.mensagem = QStringLiteral("Importação realizada com sucesso");
    return res;
}

}  // namespace stock
