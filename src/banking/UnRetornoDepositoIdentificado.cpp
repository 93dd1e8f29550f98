#include "banking/UnRetornoDepositoIdentificado.h"

#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Keys.h"

#include <QFile>
#include <QFileInfo>

using platform::Decimal;
using platform::db::Transaction;

namespace banking {

namespace {

const QString kRdProblemas = QStringLiteral("Ocorreram problemas no processamento.");

[[noreturn]] void rdFalha(int linha, const QString& motivo)
{
    platform::ui::refuse(kRdProblemas + QStringLiteral(" Linha %1: %2").arg(linha).arg(motivo), platform::ui::Icon::Error);
}

// The file's lines (Latin-1, CR LF or LF), each of at least 200
// characters; a blank last line is left out.
QStringList rdLinhas(const QString& arquivo, const QString& semArquivo)
{
    if (arquivo.trimmed().isEmpty())
        platform::ui::refuse(semArquivo);
    QFile f(platform::nativePath(arquivo));
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly))
        platform::ui::refuse(QStringLiteral("Documento não encontrado."));
    if (f.size() > 64LL * 1024 * 1024)
        rdFalha(1, QStringLiteral("o arquivo é grande demais"));
    QStringList linhas;
    for (QByteArray l : f.readAll().split('\n')) {
        if (l.endsWith('\r'))
            l.chop(1);
        linhas << QString::fromLatin1(l);
    }
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty())
        linhas.removeLast();
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() < 200)
            rdFalha(i + 1, QStringLiteral("a linha tem %1 caracteres, não 200").arg(linhas[i].size()));
    if (linhas.isEmpty())
        rdFalha(1, QStringLiteral("o arquivo está vazio"));
    return linhas;
}

QString rdCampo(const QString& l, int de, int ate) { return l.mid(de - 1, ate - de + 1); }

bool rdDigitos(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return true;
}

// 15 integer digits and 2 decimals.
Decimal rdValor(const QString& l, int de, int linha)
{
    const QString t = rdCampo(l, de, de + 16);
    if (!rdDigitos(t))
        rdFalha(linha, QStringLiteral("o valor \"%1\" não é um número").arg(t));
    return Decimal::fromScaled(t.toLongLong(), -2);
}

int rdInteiro(const QString& t, int linha)
{
    if (!rdDigitos(t.trimmed()))
        rdFalha(linha, QStringLiteral("\"%1\" não é um número").arg(t));
    return t.trimmed().toInt();
}

}  // namespace

ResultadoRetornoIdentificadores ProcessaRetornoIdentificadores(Transaction& tr, const QString& arquivo, const QDate& hoje)
{
    const QStringList linhas = rdLinhas(arquivo, QStringLiteral("Informe o arquivo de retorno."));
    if (rdCampo(linhas[0], 13, 18) == QLatin1String("IED810"))
        platform::ui::refuse(QStringLiteral("Este é um arquivo de retorno de depósitos. Utilize a rotina de processamento de retorno de"
                                            " depósitos."));
    if (rdCampo(linhas[0], 34, 39) != QLatin1String("SOLIDR"))
        platform::ui::refuse(QStringLiteral("Este não é um arquivo de retorno de códigos de identificação válido."));
    ResultadoRetornoIdentificadores r;
    platform::db::Query atualiza(tr.database(), &tr);
    atualiza.setSql(QStringLiteral("update mov_deposito_identificado set tp_retorno = :tp, dt_retorno = :dt, cd_retorno = :cd"
                                   " where cd_deposito_inicial = :codigo"));
    for (int i = 1; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        const QString tipo = rdCampo(l, 16, 16);
        // A type that is not a number is no line of the layout: the file is
        // refused naming it (the trailer's "9" is a number, passed over).
        if (!rdDigitos(tipo))
            rdFalha(i + 1, QStringLiteral("o tipo \"%1\" não é um número").arg(tipo));
        if (tipo != QLatin1String("1") && tipo != QLatin1String("2") && tipo != QLatin1String("3"))
            continue;
        const QString codigo = rdCampo(l, 17, 33).trimmed();
        platform::db::bind(atualiza, {{QStringLiteral("tp"), rdCampo(l, 197, 197)},
                                      {QStringLiteral("dt"), hoje},
                                      {QStringLiteral("cd"), rdCampo(l, 198, 200)},
                                      {QStringLiteral("codigo"), codigo}});
        atualiza.exec();
        if (atualiza.rowsAffected() == 0)
            r.naoEncontrados << QStringLiteral("Código de identificação %1 não encontrado.").arg(codigo);
        else
            ++r.atualizados;
    }
    return r;
}

ResultadoRetornoDepositos ProcessaRetornoDepositos(Transaction& tr, const QString& arquivo, const std::function<bool()>& reprocessar)
{
    const QStringList linhas = rdLinhas(arquivo, QStringLiteral("Informe o arquivo de depósito."));
    if (rdCampo(linhas[0], 34, 39) == QLatin1String("SOLIDR"))
        platform::ui::refuse(QStringLiteral("Este é um arquivo de identificadores. Utilize a rotina de Processamento de Retorno de"
                                            " Identificadores"));
    if (rdCampo(linhas[0], 13, 18) != QLatin1String("IED810"))
        platform::ui::refuse(QStringLiteral("Este não é um arquivo de Retorno de Depósitos válido."));
    ResultadoRetornoDepositos r;
    r.dia = QDate(rdInteiro(rdCampo(linhas[0], 2, 5), 1), rdInteiro(rdCampo(linhas[0], 6, 7), 1), rdInteiro(rdCampo(linhas[0], 8, 9), 1));
    if (!r.dia.isValid())
        rdFalha(1, QStringLiteral("a data do arquivo não é válida"));
    const int jaTem = platform::db::scalarOr<int>(tr, QStringLiteral("select count(*) from mov_deposito_recebido where dt_deposito = :d"),
                                                  {{QStringLiteral("d"), r.dia}}, 0);
    if (jaTem > 0) {
        if (!reprocessar || !reprocessar())
            return r;
        platform::db::exec(tr, QStringLiteral("delete from mov_deposito_recebido where dt_deposito = :d"), {{QStringLiteral("d"), r.dia}});
    }
    platform::db::Query insere(tr.database(), &tr);
    insere.setSql(QStringLiteral("insert into mov_deposito_recebido (id_deposito_recebido, cd_deposito, tp_deposito, dt_deposito,"
                                 " vl_deposito, cd_agencia_recebedora, cd_banco_cheque, cd_agencia_cheque, no_cheque, vl_cheque,"
                                 " qt_dias_bloqueio, id_deposito_principal) values (:id, :cd, :tp, :dt, :vl, :ag, :bc, :agc, :ch, :vlc,"
                                 " :dias, :principal)"));
    QString codigo, tipo, agencia;
    // The row of the deposit's own line; its further cheques point to it.
    QVariant principal;
    Decimal valor;
    bool temDeposito = false;
    auto grava = [&](const QString& banco, const QString& agCheque, const QString& cheque, const Decimal& vlCheque, int dias) {
        const int id = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_DEPOSITO_RECEBIDO_ID")));
        platform::db::bind(insere, {{QStringLiteral("id"), id},
                                    {QStringLiteral("cd"), codigo},
                                    {QStringLiteral("tp"), tipo},
                                    {QStringLiteral("dt"), r.dia},
                                    {QStringLiteral("vl"), platform::db::dec(valor)},
                                    {QStringLiteral("ag"), agencia},
                                    {QStringLiteral("bc"), banco},
                                    {QStringLiteral("agc"), agCheque},
                                    {QStringLiteral("ch"), cheque},
                                    {QStringLiteral("vlc"), platform::db::dec(vlCheque)},
                                    {QStringLiteral("dias"), dias},
                                    {QStringLiteral("principal"), principal}});
        insere.exec();
        ++r.linhas;
        return id;
    };
    for (int i = 1; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        const QString t = rdCampo(l, 1, 1);
        if (t == QLatin1String("1")) {
            codigo = rdCampo(l, 118, 134).trimmed();
            tipo = t;
            valor = rdValor(l, 80, i + 1);
            agencia = rdCampo(l, 114, 117).trimmed();
            temDeposito = true;
            principal = QVariant();
            principal = grava(rdCampo(l, 166, 168).trimmed(), rdCampo(l, 169, 173).trimmed(), rdCampo(l, 174, 180).trimmed(), rdValor(l, 181, i + 1),
                  rdInteiro(rdCampo(l, 198, 200), i + 1));
        } else if (t == QLatin1String("3")) {
            if (!temDeposito)
                rdFalha(i + 1, QStringLiteral("cheques sem o depósito a que pertencem"));
            for (int inicio : {16, 51, 86, 121, 156}) {
                const QString slot = l.mid(inicio - 1, 35);
                const QString banco = slot.left(3);
                if (banco == QLatin1String("000"))
                    continue;
                if (!rdDigitos(banco))
                    rdFalha(i + 1, QStringLiteral("o banco do cheque na posição %1 não é um número").arg(inicio));
                grava(banco, slot.mid(3, 5).trimmed(), slot.mid(8, 7).trimmed(), rdValor(l, inicio + 15, i + 1),
                      rdInteiro(slot.mid(32, 3), i + 1));
            }
        } else if (!rdDigitos(t)) {
            rdFalha(i + 1, QStringLiteral("o tipo \"%1\" não é um número").arg(t));
        }
    }
    r.processado = true;
    return r;
}

std::vector<DepositoRecebido> DepositosRecebidos(Transaction& tr, const QDate& de, const QDate& ate)
{
    std::vector<DepositoRecebido> v;
    for (platform::db::Rows r = platform::db::stream(
             tr,
             QStringLiteral("select d.dt_deposito, d.vl_deposito, d.cd_deposito, i.no_documento, p.nm_pesquisa from"
                            " (select dt_deposito, cd_deposito, cd_agencia_recebedora, vl_deposito, id_deposito_recebido"
                            " from mov_deposito_recebido where dt_deposito between :de and :ate"
                            " and id_deposito_principal is null) d"
                            " left join mov_deposito_identificado i on (i.id_deposito_identificado = (select min(x.id_deposito_identificado)"
                            " from mov_deposito_identificado x where x.cd_deposito_inicial = d.cd_deposito))"
                            " left join cad_pessoa p on (p.id_pessoa = i.id_pessoa)"
                            " order by d.dt_deposito, d.cd_deposito, d.cd_agencia_recebedora, d.id_deposito_recebido"),
             {{QStringLiteral("de"), de}, {QStringLiteral("ate"), ate}});
         !r.eof(); r.next())
        v.push_back({r[0].asDate(), r[1].asDecimal(), r[2].asString().trimmed(), r[3].asString().trimmed(), r[4].asString().trimmed()});
    return v;
}

}  // namespace banking
