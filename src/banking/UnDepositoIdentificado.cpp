#include "banking/UnDepositoIdentificado.h"

#include "banking/UnRegistroFixo.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/UnCampoFixo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

const QString kDiProblemas = QStringLiteral("Ocorreram problemas na geração do arquivo.");

std::vector<CampoFixo> diConta(const ContaDepositoIdentificado& c)
{
    return {{1, 4, '9', c.agencia}, {5, 11, '9', c.conta}};
}

}  // namespace

QString CabecalhoDepositoIdentificado(const ContaDepositoIdentificado& c, const QDate& hoje)
{
    std::vector<CampoFixo> f = diConta(c);
    f.push_back({16, 18, '9', QString()});
    f.push_back({34, 6, 'X', QStringLiteral("SOLIDD")});
    f.push_back({40, 8, '9', hoje.toString(QStringLiteral("yyyyMMdd"))});
    f.push_back({48, 9, '9', c.mci});
    f.push_back({57, 3, '9', QString::number(c.numeroArquivo)});
    f.push_back({60, 9, '9', c.contrato});
    f.push_back({69, 129, 'X', QString()});
    f.push_back({198, 3, '9', QString()});
    return textoArquivoBanco(montaRegistro(f, 200));
}

QString DetalheDepositoIdentificado(const ContaDepositoIdentificado& c, const IdentificadorDeposito& i)
{
    std::vector<CampoFixo> f = diConta(c);
    f.push_back({16, 1, 'X', QStringLiteral("1")});
    f.push_back({17, 17, '9', ApenasDigitos(i.codigo)});
    f.push_back({34, 17, '9', ApenasDigitos(i.codigo)});
    f.push_back({51, 1, 'X', QStringLiteral("1")});
    f.push_back({52, 1, 'X', i.valorIgual ? QStringLiteral("1") : QStringLiteral("0")});
    f.push_back({53, 17, '9', i.valorIgual ? QString::number(i.valor.abs().toScaled(-2)) : QString()});
    f.push_back({70, 1, 'X', i.dataIgual ? QStringLiteral("1") : QStringLiteral("0")});
    f.push_back({71, 8, '9', i.dataIgual && i.validade.isValid() ? i.validade.toString(QStringLiteral("yyyyMMdd")) : QString()});
    f.push_back({79, 1, 'X', i.reutiliza ? QStringLiteral("1") : QStringLiteral("0")});
    f.push_back({80, 121, 'X', QString()});
    return textoArquivoBanco(montaRegistro(f, 200));
}

QString TrailerDepositoIdentificado(const ContaDepositoIdentificado& c, int registros)
{
    std::vector<CampoFixo> f = diConta(c);
    f.push_back({16, 18, 'X', QString(18, QLatin1Char('9'))});
    f.push_back({34, 15, '9', QString::number(registros)});
    f.push_back({49, 152, 'X', QString()});
    return textoArquivoBanco(montaRegistro(f, 200));
}

finance::ItensEscolha ContasDepositoIdentificado(Transaction& tr)
{
    finance::ItensEscolha contas;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_conta, nm_conta from cad_conta where cd_banco = '001' order by nm_conta"));
         !r.eof(); r.next())
        contas.push_back({r[0].asInteger(), r[1].asString().trimmed()});
    return contas;
}

QString DescricaoOcorrenciaDeposito(Transaction& tr, const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    Rows r = platform::db::stream(tr, QStringLiteral("select ds_ocorrencia from fix_edi_ocorrencia_deposito where cd_ocorrencia = :codigo"),
                                  {{QStringLiteral("codigo"), codigo.trimmed()}});
    return r.eof() ? QString() : r[0].asString().trimmed();
}

ResultadoDepositoIdentificado GeraArquivoDepositoIdentificado(Transaction& tr, int idConta, const QDate& hoje)
{
    if (idConta <= 0)
        platform::ui::refuse(QStringLiteral("Selecione uma Conta Corrente"));
    Rows a = platform::db::open(tr, QStringLiteral("select cd_agencia, cd_conta, cd_mci, no_deposito_retificado, no_contrato,"
                                                   " ds_dir_deposito_envio from cad_conta where id_conta = :c"),
                                {{QStringLiteral("c"), idConta}});
    if (a.eof())
        platform::ui::refuse(QStringLiteral("Selecione uma Conta Corrente"));
    ContaDepositoIdentificado c;
    c.agencia = a[0].asString();
    c.conta = a[1].asString();
    c.mci = a[2].asString();
    const QString numero = a[3].asString().trimmed();
    c.contrato = a[4].asString();
    const QString pasta = a[5].asString().trimmed();
    if (pasta.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a pasta para geração do arquivo de remessa"));
    const QString local = platform::nativePath(pasta);
    if (!QFileInfo(local).isDir())
        platform::ui::refuse(QStringLiteral("Pasta para geração do arquivo não encontrada."));
    bool ok = false;
    c.numeroArquivo = numero.toInt(&ok);
    if (!ok || c.numeroArquivo < 0 || c.numeroArquivo > 998)
        platform::ui::refuse(kDiProblemas + QStringLiteral(" O número do próximo arquivo da conta corrente (\"%1\") não é válido.").arg(numero));

    QStringList linhas{CabecalhoDepositoIdentificado(c, hoje)};
    std::vector<int> ids;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_deposito_identificado, cd_deposito_inicial, vl_depositar,"
                                                          " st_valor_igual, st_data_igual, st_aceita_reutilizacao, dt_validade"
                                                          " from mov_deposito_identificado where st_enviar_banco = 'S'"
                                                          " order by id_deposito_identificado"));
         !r.eof(); r.next()) {
        IdentificadorDeposito i;
        i.codigo = r[1].asString();
        i.valor = r[2].asDecimal();
        i.valorIgual = r[3].asString() == QLatin1String("S");
        i.dataIgual = r[4].asString() == QLatin1String("S");
        i.reutiliza = r[5].asString() == QLatin1String("S");
        i.validade = r[6].isNull() ? QDate() : r[6].asDate();
        linhas << DetalheDepositoIdentificado(c, i);
        ids.push_back(r[0].asInteger());
    }
    linhas << TrailerDepositoIdentificado(c, int(ids.size()) + 2);

    const QString caminho = platform::joinPath(local, QStringLiteral("DEPBB.TXT"));
    QSaveFile arquivo(caminho);
    QByteArray conteudo;
    for (const QString& l : linhas)
        conteudo += l.toLatin1() + "\r\n";
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
        throw std::runtime_error((kDiProblemas + QLatin1Char(' ') + arquivo.errorString()).toStdString());

    platform::db::Query marca(tr.database(), &tr);
    marca.setSql(QStringLiteral("update mov_deposito_identificado set dt_remessa = :d, no_remessa = :n where id_deposito_identificado = :id"));
    for (int id : ids) {
        platform::db::bind(marca, {{QStringLiteral("d"), hoje}, {QStringLiteral("n"), c.numeroArquivo}, {QStringLiteral("id"), id}});
        marca.exec();
    }
    platform::db::exec(tr, QStringLiteral("update cad_conta set no_deposito_retificado = :n where id_conta = :c"),
                       {{QStringLiteral("n"), CompletaZerosEsquerda(QString::number(c.numeroArquivo + 1), 3)}, {QStringLiteral("c"), idConta}});
    if (!arquivo.commit())
        throw std::runtime_error((kDiProblemas + QLatin1Char(' ') + arquivo.errorString()).toStdString());
    return {caminho, int(ids.size())};
}

std::vector<IdentificadorRelatorio> IdentificadoresDeposito(Transaction& tr)
{
    std::vector<IdentificadorRelatorio> v;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select p.nm_pesquisa, i.no_documento, i.cd_deposito_inicial, i.vl_depositar,"
                                                          " i.dt_validade, i.st_valor_igual, i.st_data_igual, i.st_aceita_reutilizacao,"
                                                          " i.st_enviar_banco from mov_deposito_identificado i join cad_pessoa p on"
                                                          " (p.id_pessoa = i.id_pessoa) order by p.nm_pesquisa, i.no_documento"));
         !r.eof(); r.next())
        v.push_back({r[0].asString().trimmed(), r[1].asString().trimmed(), r[2].asString().trimmed(), r[3].asDecimal(),
                     r[4].isNull() ? QDate() : r[4].asDate(), r[5].asString(), r[6].asString(), r[7].asString(), r[8].asString()});
    return v;
}

}  // namespace banking
