#include "finance/UnRecibo.h"

#include "finance/UnGestaoFinanceiraRelatorios.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnExtenso.h"
#include "shared/UnTexto.h"

namespace finance {

using platform::db::Transaction;

namespace {

QString reciboMascaraCpf(const QString& d)
{
    QString x = d.leftJustified(11, QLatin1Char(' '), true);
    return x.mid(0, 3) + QLatin1Char('.') + x.mid(3, 3) + QLatin1Char('.') + x.mid(6, 3) + QLatin1Char('-') + x.mid(9, 2);
}

QString reciboMascaraCnpj(const QString& d)
{
    QString x = d.leftJustified(14, QLatin1Char(' '), true);
    return x.mid(0, 2) + QLatin1Char('.') + x.mid(2, 3) + QLatin1Char('.') + x.mid(5, 3) + QLatin1Char('/') + x.mid(8, 4)
        + QLatin1Char('-') + x.mid(12, 2);
}

}  // namespace

bool ReciboDePagamento(int tipo) { return tipo == 1 || tipo == 3 || tipo == 5; }

QString TituloRecibo(int idFinanceiro)
{
    return QStringLiteral("RECIBO Nº ") + platform::Decimal::fromInt64(idFinanceiro).toBrazilian(0, true);
}

QString LinhaLocalDataRecibo(const QString& cidade, const QDate& data)
{
    static const char* const meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                        "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    return cidade + QString::number(data.day()) + QStringLiteral(" de ") + QString::fromUtf8(meses[data.month() - 1])
        + QStringLiteral(" de ") + QString::number(data.year()) + QLatin1Char('.');
}

QString TextoRecibo(const QString& nome, const QString& cnpjCpf, bool sempreDocumento, const platform::Decimal& valorPago,
                    const QString& historico, const QString& documento, const QDate& emissao)
{
    QString texto = QStringLiteral("          Recebemos de ") + nome;
    const QString d = cnpjCpf.trimmed();
    if (!d.isEmpty() || sempreDocumento) {
        if (d.size() <= 11)
            texto += QStringLiteral(", inscrita no CPF com o número ") + (d.isEmpty() ? QString() : reciboMascaraCpf(d));
        else
            texto += QStringLiteral(", inscrita no CNPJ com o número ") + reciboMascaraCnpj(d);
    }
    texto += QStringLiteral(", a importância de ") + ValorPorExtenso(valorPago) + QStringLiteral(", referente à ") + historico
        + QStringLiteral(", conforme documento número ") + documento.trimmed() + QStringLiteral(", emitido em ")
        + emissao.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.');
    return texto;
}

QString DocumentoAssinaturaRecibo(const QString& cnpjCpf)
{
    const QString d = cnpjCpf.trimmed();
    return d.size() == 14 ? reciboMascaraCnpj(d) : reciboMascaraCpf(d);
}

QString ObservacaoEventoRecibo(const platform::Decimal& valor, const QDate& emissao, const QString& pessoa, const QString& historico)
{
    return QStringLiteral("Valor R$ ") + valor.toBrazilian(2, true) + QStringLiteral(" - Emissão: ")
        + emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(", Credor/Devedor: ") + pessoa
        + QStringLiteral(", Histórico: ") + historico;
}

QString RetornaCidadePessoa(Transaction& tr, int idPessoa)
{
    const QString cidade = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select first 1 c.nm_cidade from cad_end_pessoa e join tab_cidade c on c.id_cidade = e.id_cidade"
                           " where e.id_pessoa = :p order by case when e.st_fatura = 'S' then 0 else 1 end, e.id_end_pessoa"),
        {{QStringLiteral("p"), idPessoa}}, QString());
    return cidade.trimmed().isEmpty() ? QString() : cidade.trimmed() + QLatin1Char(',');
}

QString MascaraCepRecibo(const QString& cep)
{
    QString d;
    for (const QChar c : cep)
        if (c.isDigit())
            d += c;
    if (d.isEmpty())
        return QString();
    d = d.leftJustified(8, QLatin1Char(' '), true);
    return d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('-') + d.mid(5, 3);
}

void VerificaEmpresaRecibo(const QString& nomeEmpresa)
{
    if (nomeEmpresa.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("O recibo sai com o nome e o endereço da Nossa Zodurad, que ainda não foram informados. "
                                            "Preencha-os no cadastro de pessoas (menu Pessoas > Pessoas), na ficha da Nossa Zodurad, "
                                            "e imprima o recibo novamente."),
                             platform::ui::Icon::Warning);
}

CabecalhoRecibo LeCabecalhoRecibo(Transaction& tr, int idEmpresa)
{
    // The same reader as the grouped receipt's: what the company lacks
    // (billing address, main phone) prints empty beside what it has.
    const EmissorRecibo e = LeEmissorRecibo(tr, idEmpresa);
    CabecalhoRecibo c;
    c.nome = e.nome;
    c.cnpjCpf = e.cnpjCpf.isEmpty() ? QString() : FormataCNPJCPF(e.cnpjCpf);
    c.ieRg = e.ieRg;
    c.site = e.site;
    c.endereco = e.endereco;
    c.cep = MascaraCepRecibo(e.cep);
    c.cidadeEstado = e.cidadeEstado;
    c.fone = e.fone;
    c.fax = e.fax;
    c.email = e.email;
    return c;
}

std::array<QString, 2> PessoaRecibo(Transaction& tr, int idPessoa)
{
    platform::db::Rows r = platform::db::open(tr, QStringLiteral("select nm_pessoa, no_cnpj_cpf from cad_pessoa where id_pessoa = :p"),
                                              {{QStringLiteral("p"), idPessoa}});
    if (r.eof())
        return {};
    return {r[0].asString().trimmed(), r[1].asString().trimmed()};
}

}  // namespace finance
