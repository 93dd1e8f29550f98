#include "finance/UnImpressaoCheque.h"

#include "shared/UnCampoFixo.h"
#include "shared/UnDatas.h"
#include "shared/UnExtenso.h"
#include "shared/UnNumeros.h"

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace finance {

namespace {

// The largest amount the words can say.
const Decimal kMaiorValorCheque = Decimal::fromUnits(9999999900);

}  // namespace

QString ValorNumericoCheque(Decimal valor)
{
    return QStringLiteral("# ") + shared::formatMasked(valor, QStringLiteral("###,###,###.00")) + QStringLiteral(" #");
}

LinhasExtenso LinhasExtensoCheque(const QString& palavras, int a, int b)
{
    LinhasExtenso l;
    const QString inicio = palavras.left(a);
    const bool cabe = palavras.size() <= a;
    l.primeira = QStringLiteral("(") + inicio + (cabe ? QStringLiteral(") ") : QStringLiteral(" "))
                 + ReplicaTexto(QStringLiteral("X-"), a - int(inicio.size()));
    if (cabe) {
        l.segunda = ReplicaTexto(QStringLiteral("X-"), b);
    } else {
        const QString resto = palavras.mid(a, b);
        l.segunda = resto + QStringLiteral(") ") + ReplicaTexto(QStringLiteral("X-"), b - int(resto.size()));
    }
    return l;
}

std::optional<LargurasCheque> LargurasModeloCheque(int modelo)
{
    if (modelo == 0 || modelo == 1)
        return LargurasCheque{55, 70};
    if (modelo == 2)
        return LargurasCheque{63, 70};
    return std::nullopt;
}

ContaCheque contaCheque(Transaction& tr, int conta)
{
    ContaCheque c;
    Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select c.nm_conta, c.cd_banco, c.dv_banco, c.cd_agencia, c.dv_agencia, c.cd_conta, c.dv_conta,"
                       " b.nm_pessoa, coalesce(c.id_modelo_cheque, 0), coalesce(c.vl_margem_superior, 0),"
                       " coalesce(c.vl_margem_esquerda, 0),"
                       " (select first 1 d.nm_cidade from cad_end_pessoa e join tab_cidade d on d.id_cidade = e.id_cidade"
                       "   where e.id_pessoa = c.id_titular and e.st_fatura = 'S')"
                       " from cad_conta c left join cad_pessoa b on b.id_pessoa = c.id_banco where c.id_conta = :conta"),
        {{"conta", conta}});
    if (r.eof())
        return c;
    c.existe = true;
    c.nmConta = r[0].asString().trimmed();
    c.cdBanco = r[1].asString().trimmed();
    c.dvBanco = r[2].asString().trimmed();
    c.cdAgencia = r[3].asString().trimmed();
    c.dvAgencia = r[4].asString().trimmed();
    c.cdConta = r[5].asString().trimmed();
    c.dvConta = r[6].asString().trimmed();
    c.nmBanco = r[7].asString().trimmed();
    c.modelo = r[8].asInteger();
    c.margemSuperior = r[9].asInteger();
    c.margemEsquerda = r[10].asInteger();
    c.cidadeTitular = r[11].asString().trimmed();
    return c;
}

QString nomePessoaCheque(Transaction& tr, int idPessoa)
{
    if (idPessoa <= 0)
        return QString();
    Rows r = platform::db::firstRow(tr, QStringLiteral("select nm_pessoa from cad_pessoa where id_pessoa = :id"), {{"id", idPessoa}});
    return r.eof() ? QString() : r[0].asString().trimmed();
}

QString RecusaImpressaoCheque(PecaCheque peca, const MovimentoCheque& m, const ContaCheque& c)
{
    if (m.numero.trimmed().isEmpty())
        return QStringLiteral("Informe o N° do Cheque no Campo N° do Documento.");
    if (peca != PecaCheque::Frente)
        return QString();
    if (c.cidadeTitular.isEmpty())
        return QStringLiteral("Não foi informada a Cidade no cadastro do Titular da Conta Corrente.");
    if (!LargurasModeloCheque(c.modelo))
        return QStringLiteral("O modelo de cheque %1 da conta não tem impressão. Escolha o modelo 1 ou 2 no cadastro da conta.")
            .arg(c.modelo);
    if (m.valor.isNegative() || m.valor > kMaiorValorCheque)
        return QStringLiteral("O valor do cheque deve ser menor que 1.000.000,00 para ser escrito por extenso.");
    return QString();
}

FrenteCheque MontaFrenteCheque(const MovimentoCheque& m, const ContaCheque& c, const QString& favorecido)
{
    FrenteCheque f;
    const LargurasCheque l = LargurasModeloCheque(c.modelo).value_or(LargurasCheque{55, 70});
    f.valor = ValorNumericoCheque(m.valor);
    const LinhasExtenso e = LinhasExtensoCheque(ValorPorExtenso(m.valor), l.a, l.b);
    f.linha1 = e.primeira;
    f.linha2 = e.segunda;
    f.favorecido = favorecido;
    f.cidade = c.cidadeTitular;
    if (m.data.isValid()) {
        f.dia = m.data.toString(QStringLiteral("dd"));
        f.mes = NomeMes(m.data.toString(QStringLiteral("MM")));
        f.ano = m.data.toString(QStringLiteral("yyyy"));
    }
    return f;
}

LinhasExtenso ExtensoCopiaCheque(Decimal valor)
{
    const QString palavras = valor.isNegative() || valor > kMaiorValorCheque ? QString() : ValorPorExtenso(valor);
    return {palavras.left(70), palavras.mid(70, 70)};
}

}  // namespace finance
