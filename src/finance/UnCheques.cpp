#include "finance/UnCheques.h"

#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnValidaDocumento.h"

#include <cmath>

namespace finance {

namespace {

bool g_recusaGravacaoCheque = false;

bool chequeDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QString IncrementaDocumento(const QString& numero)
{
    const qsizetype n = numero.size();
    if (n == 0)
        return numero;
    const QChar c1 = numero.at(n - 1);
    const bool d1 = chequeDigito(c1);
    const bool d2 = n >= 2 && chequeDigito(numero.at(n - 2));
    const bool d3 = n >= 3 && chequeDigito(numero.at(n - 3));
    if (c1 >= QLatin1Char('A') && c1 <= QLatin1Char('Z'))
        return c1 == QLatin1Char('Z') ? numero : numero.left(n - 1) + QChar(c1.unicode() + 1);
    const auto conta = [&numero, n](int digitos) {
        const int valor = numero.right(digitos).toInt();
        const int limite = digitos == 3 ? 999 : 99;
        if (valor >= limite)
            return numero;
        return numero.left(n - digitos) + QStringLiteral("%1").arg(valor + 1, digitos, 10, QLatin1Char('0'));
    };
    if (d1 && d2 && d3)
        return conta(3);
    if (d1 && d2)
        return conta(2);
    if (c1 == QLatin1Char('9'))
        return numero;
    if (c1 >= QLatin1Char('0') && c1 < QLatin1Char('Z'))
        return numero.left(n - 1) + QChar(c1.unicode() + 1);
    return numero;
}

QDate IncrementaData(const QDate& data)
{
    if (!data.isValid())
        return data;
    const QDate primeiro = QDate(data.year(), data.month(), 1).addMonths(1);
    return QDate(primeiro.year(), primeiro.month(), std::min(data.day(), primeiro.daysInMonth()));
}

bool VerificaDocumentoEmitente(const QString& documento)
{
    const QString d = documento.trimmed();
    if (d.isEmpty())
        return true;
    QString erro;
    if (d.size() != 11 && d.size() != 14)
        erro = QStringLiteral("Número incorreto de dígitos !");
    else if (d.size() == 14 && !ValidaCNPJAlfanumerico(d))
        erro = QStringLiteral("Número do CNPJ incorreto !");
    else if (d.size() == 11 && !ValidaCPF(d))
        erro = QStringLiteral("Número do CPF incorreto !");
    if (erro.isEmpty())
        return true;
    g_recusaGravacaoCheque = true;
    platform::ui::messageBox(erro, platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Aviso do Sistema"));
    return false;
}

bool ConsomeRecusaGravacaoCheque()
{
    const bool havia = g_recusaGravacaoCheque;
    g_recusaGravacaoCheque = false;
    return havia;
}

int DuplicaCheque(platform::db::Transaction& tr, int idCheque, const OpcoesDuplicaCheque& o)
{
    platform::db::Rows r = platform::db::open(
        tr, QStringLiteral("select cd_banco, cd_agencia, cd_conta, nr_cheque, vl_cheque, dt_emissao, dt_vencimento, dt_recebimento,"
                           " dt_entrega, id_pessoa_recebido, id_pessoa_entregue, nm_emitente, no_cnpj_cpf, id_empresa,"
                           " ds_observacao, id_financeiro from cad_cheque where id_cheque = :id"),
        {{QStringLiteral("id"), idCheque}});
    if (r.eof())
        return 0;
    std::vector<QVariant> linha;
    for (int c = 0; c < 16; ++c)
        linha.push_back(r[c].value());
    const auto positivoOuNulo = [](const QVariant& v) { return v.isNull() || v.toInt() <= 0 ? QVariant() : v; };
    // The copies first: a number already taken stops before anything is written.
    struct Copia {
        qint64 numero;
        QDate emissao, vencimento;
    };
    std::vector<Copia> copias;
    // The cheque number is a whole number (stored in a floating column).
    qint64 numero = linha[3].toLongLong();
    QDate emissao = linha[5].toDate(), vencimento = linha[6].toDate();
    for (int i = 0; i < o.copias; ++i) {
        const qint64 proximo = numero + 1;
        if (platform::db::exists(tr, QStringLiteral("select 1 from cad_cheque where cd_banco = :banco and cd_agencia = :agencia"
                                                    " and cd_conta = :conta and nr_cheque = :numero"),
                                 {{QStringLiteral("banco"), linha[0]}, {QStringLiteral("agencia"), linha[1]},
                                  {QStringLiteral("conta"), linha[2]}, {QStringLiteral("numero"), proximo}}))
            platform::ui::refuse(QStringLiteral("A Duplicação do Cheque não pode ser concluída.\n%1O Cheque Nº: %2 já existe.")
                                     .arg(QString(17, QLatin1Char(' ')), QString::number(proximo)));
        if (o.numero && numero > 0)
            numero = IncrementaDocumento(QString::number(numero)).toLongLong();
        if (o.mesEmissao && emissao.isValid())
            emissao = IncrementaData(emissao);
        if (o.mesVencimento && vencimento.isValid())
            vencimento = IncrementaData(vencimento);
        copias.push_back({numero, emissao, vencimento});
    }
    platform::db::Savepoint ponto(tr);
    for (const Copia& c : copias)
        platform::db::exec(
            tr, QStringLiteral("insert into cad_cheque (id_cheque, cd_banco, cd_agencia, cd_conta, nr_cheque, vl_cheque, dt_emissao,"
                               " dt_vencimento, dt_recebimento, dt_entrega, id_pessoa_recebido, id_pessoa_entregue, nm_emitente,"
                               " no_cnpj_cpf, id_empresa, ds_observacao, id_financeiro) values (:id, :banco, :agencia, :conta, :numero,"
                               " :valor, :emissao, :vencimento, :recebimento, :entrega, :recebido, :entregue, :emitente, :documento,"
                               " :empresa, :obs, :financeiro)"),
            {{QStringLiteral("id"), platform::db::nextKey(tr, QStringLiteral("GEN_CAD_CHEQUE_ID"))},
             {QStringLiteral("banco"), linha[0]},
             {QStringLiteral("agencia"), linha[1]},
             {QStringLiteral("conta"), linha[2]},
             {QStringLiteral("numero"), c.numero},
             {QStringLiteral("valor"), linha[4]},
             {QStringLiteral("emissao"), c.emissao.isValid() ? QVariant(c.emissao) : QVariant()},
             {QStringLiteral("vencimento"), c.vencimento.isValid() ? QVariant(c.vencimento) : QVariant()},
             {QStringLiteral("recebimento"), linha[7]},
             {QStringLiteral("entrega"), linha[8]},
             {QStringLiteral("recebido"), positivoOuNulo(linha[9])},
             {QStringLiteral("entregue"), positivoOuNulo(linha[10])},
             {QStringLiteral("emitente"), linha[11]},
             {QStringLiteral("documento"), linha[12]},
             {QStringLiteral("empresa"), linha[13]},
             {QStringLiteral("obs"), linha[14]},
             {QStringLiteral("financeiro"), linha[15].isNull() || linha[15].toInt() == 0 ? QVariant() : linha[15]}});
    ponto.release();
    tr.commitWork();
    return int(copias.size());
}

}  // namespace finance
