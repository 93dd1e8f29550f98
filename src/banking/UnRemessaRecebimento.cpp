#include "banking/UnRemessaRecebimento.h"

#include "banking/UnRegistroFixo.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <stdexcept>

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

QString rrData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString(); }

// The integer part of an amount and its two decimal digits.
std::pair<QString, QString> rrValor(const Decimal& v)
{
    const std::int64_t centavos = v.abs().toScaled(-2);
    return {QString::number(centavos / 100), QStringLiteral("%1").arg(centavos % 100, 2, 10, QLatin1Char('0'))};
}

QString rrLimpa(const QString& registro)
{
    QString r = RemoveAcentos(registro);
    for (QChar& c : r)
        if (c.unicode() < 32 || c.unicode() > 126)
            c = QLatin1Char(' ');
    return r;
}

}  // namespace

QString FoneRecebimento(const QString& fone)
{
    QString d = ApenasDigitos(fone);
    if (d.startsWith(QLatin1Char('0')))
        d = d.mid(1);
    QString area;
    if (d.size() >= 10) {
        area = d.left(2);
        d = d.mid(2);
    }
    return CompletaZerosEsquerda(area, 4) + CompletaZerosEsquerda(d, 10);
}

QString RegistroRecebimento(const DadosRecebimento& d)
{
    const auto [inteiro, decimais] = rrValor(d.valor);
    const QString pago = d.baixa ? QString::number(d.valorBaixa.abs().toScaled(-2)) : QString();
    const QString fone = FoneRecebimento(d.fone), fax = FoneRecebimento(d.fax);
    const QString cadastro = d.cadastro.isValid() ? d.cadastro.toString(QStringLiteral("MMyyyy")) : QString();
    const bool juridica = d.tipoPessoa.trimmed() == QLatin1String("J");
    std::vector<CampoFixo> c;
    int p = 1;
    auto campo = [&](int largura, char picture, const QString& valor) {
        c.push_back({p, largura, picture, valor});
        p += largura;
    };
    if (juridica) {
        campo(1, 'X', QStringLiteral("J"));
        campo(14, '9', d.cnpjCpf);
        campo(55, 'X', d.nome);
        campo(55, 'X', d.pesquisa);
    } else {
        campo(1, 'X', QStringLiteral("F"));
        campo(11, '9', d.cnpjCpf);
        campo(20, 'X', d.ieRg);
        campo(4, 'X', d.emissorRg);
        campo(55, 'X', d.nome);
    }
    campo(1, 'X', QStringLiteral("C"));
    campo(70, 'X', d.endereco);
    campo(30, 'X', d.cidade);
    campo(2, 'X', d.estado);
    campo(8, '9', d.cep);
    campo(4, '9', fone.left(4));
    campo(10, '9', fone.mid(4));
    campo(4, '9', fax.left(4));
    campo(10, '9', fax.mid(4));
    campo(50, 'X', d.email);
    campo(6, 'X', cadastro);
    campo(12, 'X', d.documento);
    campo(1, 'X', QStringLiteral("D"));
    campo(4, 'X', QStringLiteral("R$  "));
    campo(11, '9', inteiro);
    campo(2, '9', decimais);
    campo(13, '9', pago);
    campo(8, 'X', rrData(d.emissao));
    campo(8, 'X', rrData(d.vencimento));
    campo(8, 'X', d.baixa ? rrData(*d.baixa) : QString());
    // "R$  " keeps its blanks: an alphanumeric field trims only the value.
    QString r = montaRegistro(c, juridica ? 387 : 353);
    const int posMoeda = juridica ? 333 : 299;
    r.replace(posMoeda, 4, QStringLiteral("R$  "));
    return rrLimpa(r);
}

QString PastaRemessaRecebimento()
{
    const QString dados = shared::serverIniFolder();
    return platform::joinPath(dados.isEmpty() ? platform::programFolder() : dados, QStringLiteral("TXT"));
}

ResultadoRemessaRecebimento GeraRemessaRecebimento(Transaction& tr, const QString& pasta, const QDate& hoje, const QDateTime& agora,
                                                   const std::function<void(int, int)>& progresso)
{
    struct Linha {
        int id;
        int pessoa;
        DadosRecebimento d;
    };
    std::vector<Linha> linhas;
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select f.id_financeiro, f.id_pessoa, f.dt_emissao, f.dt_vencto, f.no_documento, f.vl_documento, f.dt_baixa,"
                            " f.vl_baixa, p.tp_pessoa, p.no_cnpj_cpf, p.nm_pessoa, p.nm_pesquisa, p.dt_cadastro, p.no_ie_rg,"
                            " p.ds_emissor_rg from mov_financeiro f left join cad_pessoa p on (p.id_pessoa = f.id_pessoa)"
                            " where f.id_tp_mov_financ = 2 and f.dt_emissao >= :desde and (f.dh_remessa_equifax is null or"
                            " f.dh_remessa_equifax <= f.dh_log) order by f.id_financeiro"),
             {{QStringLiteral("desde"), hoje.addDays(-366)}});
         !r.eof(); r.next()) {
        Linha l{r[0].asInteger(), r[1].asInteger(), {}};
        DadosRecebimento& d = l.d;
        d.emissao = r[2].asDate();
        d.vencimento = r[3].isNull() ? QDate() : r[3].asDate();
        d.documento = r[4].asString();
        d.valor = r[5].asDecimal();
        if (!r[6].isNull())
            d.baixa = r[6].asDate();
        d.valorBaixa = r[7].asDecimal();
        d.tipoPessoa = r[8].asString();
        d.cnpjCpf = r[9].asString();
        d.nome = r[10].asString();
        d.pesquisa = r[11].asString();
        d.cadastro = r[12].isNull() ? QDate() : r[12].asDate();
        d.ieRg = r[13].asString();
        d.emissorRg = r[14].asString();
        linhas.push_back(std::move(l));
    }
    if (linhas.empty())
        platform::ui::refuse(QStringLiteral("Não Existem Registro para atualização."));

    // Each person's billing address, main e-mail, telephone and fax, read
    // once a person.
    platform::db::Query endereco(tr.database(), &tr), contato(tr.database(), &tr);
    endereco.setSql(QStringLiteral("select first 1 e.nm_logradouro, e.ds_numero, e.ds_complemento, e.no_cep, c.nm_cidade, c.sg_estado"
                                   " from cad_end_pessoa e left join tab_cidade c on (c.id_cidade = e.id_cidade)"
                                   " where e.id_pessoa = :p and e.st_cobranca = 'S' order by e.id_end_pessoa"));
    contato.setSql(QStringLiteral("select (select first 1 nm_e_mail from cad_contato_pessoa where id_pessoa = :p1 and"
                                  " st_email_principal = 'S' order by id_contato_pessoa), (select first 1 no_fone from"
                                  " cad_contato_pessoa where id_pessoa = :p2 and st_fone_principal = 'S' order by id_contato_pessoa),"
                                  " (select first 1 no_fone from cad_contato_pessoa where id_pessoa = :p3 and st_fax_principal = 'S'"
                                  " order by id_contato_pessoa) from rdb$database"));
    std::map<int, DadosRecebimento> pessoas;
    QStringList registros;
    int feitos = 0;
    for (Linha& l : linhas) {
        auto it = pessoas.find(l.pessoa);
        if (it == pessoas.end()) {
            DadosRecebimento p;
            platform::db::bind(endereco, {{QStringLiteral("p"), l.pessoa}});
            endereco.open();
            if (!endereco.eof()) {
                p.endereco = endereco.field(0).asString().trimmed() + QStringLiteral(", ") + endereco.field(1).asString().trimmed()
                             + QStringLiteral(" - ") + endereco.field(2).asString().trimmed();
                p.cep = endereco.field(3).asString();
                p.cidade = endereco.field(4).asString();
                p.estado = endereco.field(5).asString();
            }
            endereco.close();
            platform::db::bind(contato, {{QStringLiteral("p1"), l.pessoa}, {QStringLiteral("p2"), l.pessoa}, {QStringLiteral("p3"), l.pessoa}});
            contato.open();
            p.email = contato.field(0).asString();
            p.fone = contato.field(1).asString();
            p.fax = contato.field(2).asString();
            contato.close();
            it = pessoas.emplace(l.pessoa, p).first;
        }
        l.d.endereco = it->second.endereco;
        l.d.cep = it->second.cep;
        l.d.cidade = it->second.cidade;
        l.d.estado = it->second.estado;
        l.d.email = it->second.email;
        l.d.fone = it->second.fone;
        l.d.fax = it->second.fax;
        registros << RegistroRecebimento(l.d);
        if (progresso)
            progresso(++feitos, int(linhas.size()));
    }

    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString caminho = platform::joinPath(pasta, QStringLiteral("Equifax.txt"));
    QSaveFile arquivo(caminho);
    QByteArray conteudo;
    for (const QString& r : registros)
        conteudo += r.toLatin1() + "\r\n";
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(caminho), arquivo.errorString())
                                     .toStdString());
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The marks in the same unit of work, before the file takes its name:
    // a mark that fails leaves the old file as it was.
    platform::db::Query marca(tr.database(), &tr);
    marca.setSql(QStringLiteral("update mov_financeiro set dh_remessa_equifax = :agora where id_financeiro = :id"));
    for (const Linha& l : linhas) {
        platform::db::bind(marca, {{QStringLiteral("agora"), agora}, {QStringLiteral("id"), l.id}});
        marca.exec();
    }
    if (!arquivo.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(caminho), arquivo.errorString())
                                     .toStdString());
    return {caminho, int(linhas.size())};
}

}  // namespace banking
