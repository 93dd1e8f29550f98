#include "exchange/UnPastasNFe.h"

#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnPastaServidor.h"

#include <QDir>
#include <QRegularExpression>

#include <stdexcept>


namespace exchange {

NfeCompanyContext& nfeCompanyContext()
{
    static NfeCompanyContext contexto;
    return contexto;
}

}  // namespace exchange

namespace {

QString comBarra(const QString& pasta)
{
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

// A CNPJ or a month becomes one folder level: only letters and digits (the
// CNPJ also not empty, or the backup of every company would mix).
void exigeNomeSimples(const QString& nome, const char* oque, bool podeVazio)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z0-9]*$"));
    if (!simples.match(nome).hasMatch() || (nome.isEmpty() && !podeVazio))
        throw std::runtime_error((QString::fromUtf8(oque) + nome).toStdString());
}

QString cnpjDaEmpresa(int idEmpresa)
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction,
                                           QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :id"),
                                           {{"id", idEmpresa}}, QString());
}

}  // namespace

QString PastaGravadaNFe(const QString& gravada)
{
    QString pasta = platform::nativePath(gravada.trimmed());
    if (pasta.isEmpty())
        return pasta;
    // A folder typed with its own separator is saved with one more.
    static const QRegularExpression repetidas(QStringLiteral("/{2,}"));
    pasta.replace(repetidas, QStringLiteral("/"));
    return comBarra(pasta);
}

QString RetornaPastaRaizNFe() { return comBarra(PastaGravadaNFe(LeParametro(QStringLiteral("NM_CAMINHO_RAIZ_NFE")))); }

QString RetornaPastaUniNFe(int tipo, const QString& base)
{
    static const char* const sufixos[] = {nullptr,
                                          "Envio",
                                          "EnvioEmLote",
                                          "Retorno",
                                          "Enviado",
                                          "Erro",
                                          "Validar",
                                          nullptr,
                                          "Validar/Validado",
                                          "Enviado/Autorizados",
                                          "Enviado/Denegados",
                                          "Enviado/EmProcessamento",
                                          "Retorno/OK"};
    if (tipo < 0 || tipo >= int(std::size(sufixos)) || !sufixos[tipo])
        return QString();
    return comBarra(platform::joinPath(base, QString::fromLatin1(sufixos[tipo])));
}

QString CaminhoPastaBackupNFe(const QString& cnpj, const QString& subpasta, bool denegado)
{
    exigeNomeSimples(cnpj, "CNPJ inválido para a pasta de backup da NF-e: ", false);
    exigeNomeSimples(subpasta, "Pasta inválida para o backup da NF-e: ", true);
    const QString backup = comBarra(platform::joinPath(RetornaPastaDadosServidor(), QStringLiteral("Backup NFe")));
    const QString empresa = comBarra(backup + cnpj);
    const QString situacao = comBarra(empresa + (denegado ? QStringLiteral("Denegados") : QStringLiteral("Autorizados")));
    return comBarra(situacao + subpasta);
}

QString RetornaPastaBackupNFe(const QString& cnpj, const QString& subpasta, int idEmpresa, bool denegado)
{
    QString numero = cnpj;
    if (numero.trimmed().isEmpty()) {
        numero = cnpjDaEmpresa(idEmpresa);
        exchange::nfeCompanyContext().CNPJEmpresaNFe = numero;
    }
    const QString pasta = CaminhoPastaBackupNFe(numero, subpasta, denegado);
    // One level at a time, each only when missing; a level that cannot be
    // made shows itself when the file is written there.
    const QString backup = comBarra(platform::joinPath(RetornaPastaDadosServidor(), QStringLiteral("Backup NFe")));
    for (const QString& n : {backup, comBarra(backup + numero),
                             comBarra(comBarra(backup + numero) + (denegado ? QStringLiteral("Denegados") : QStringLiteral("Autorizados"))),
                             pasta})
        if (!QDir(n).exists())
            QDir().mkdir(n);
    return pasta;
}

namespace exchange {

DadosConfiguracaoUninfe LeDadosConfiguracaoUninfe(int idPessoa)
{
    platform::db::Rows q = platform::db::firstRow(
        shared::mainConnection().IBTransaction,
        QStringLiteral(
        "select p.no_cnpj_cpf, p.nm_pessoa, p.nm_pesquisa, e.nm_estado,\n"
        "       (select o.ds_opcao_tabela from tab_parametro tp\n"
        "          join tab_opcao_tabela o on o.id_opcao_tabela = tp.id_ambiente_nfe\n"
        "         where tp.id_parametro = 1) as ds_ambiente\n"
        "  from cad_pessoa p\n"
        "  left join cad_end_pessoa ep on ep.id_pessoa = p.id_pessoa and ep.st_fatura = 'S'\n"
        "  left join tab_cidade c on c.id_cidade = ep.id_cidade\n"
        "  left join tab_estado e on e.sg_estado = c.sg_estado\n"
        " where p.id_pessoa = :id\n"
        " order by ep.id_end_pessoa"),
        {{"id", idPessoa}});
    DadosConfiguracaoUninfe d;
    if (q.eof())
        return d;
    d.cnpj = q["no_cnpj_cpf"].asString();
    d.nome = q["nm_pessoa"].asString();
    d.nomeReduzido = q["nm_pesquisa"].asString();
    d.estado = q["nm_estado"].asString();
    d.ambiente = q["ds_ambiente"].asString();
    return d;
}

}  // namespace exchange
