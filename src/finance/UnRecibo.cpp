#include "finance/UnRecibo.h"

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

CabecalhoRecibo LeCabecalhoRecibo(Transaction& tr, int idEmpresa)
{
    platform::db::Rows r = platform::db::open(
        tr, QStringLiteral("select first 1 p.nm_pessoa, p.no_cnpj_cpf, p.no_ie_rg, p.nm_web_site, e.nm_logradouro, e.ds_numero,"
                           " e.ds_complemento, e.nm_bairro, e.no_cep, c.nm_cidade || ' - ' || c.sg_estado, f.no_fone,"
                           " (select first 1 x.no_fone from cad_contato_pessoa x where x.id_pessoa = p.id_pessoa"
                           " and x.st_fax_principal = 'S'), f.nm_e_mail"
                           " from cad_pessoa p join cad_end_pessoa e on e.id_pessoa = p.id_pessoa and e.st_fatura = 'S'"
                           " left join tab_cidade c on c.id_cidade = e.id_cidade"
                           " join cad_contato_pessoa f on f.id_pessoa = p.id_pessoa and f.st_fone_principal = 'S'"
                           " where p.id_pessoa = :p"),
        {{QStringLiteral("p"), idEmpresa}});
    if (r.eof())
        return {};
    const auto t = [&r](int i) { return r[i].asString().trimmed(); };
    CabecalhoRecibo c;
    c.nome = t(0);
    c.cnpjCpf = FormataCNPJCPF(t(1));
    c.ieRg = t(2);
    c.site = t(3);
    c.endereco = t(4) + QStringLiteral(", nº ") + t(5) + QStringLiteral(" - ") + t(6) + QStringLiteral(" - ") + t(7);
    c.cep = t(8);
    c.cidadeEstado = t(9);
    c.fone = t(10);
    c.fax = t(11);
    c.email = t(12);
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
