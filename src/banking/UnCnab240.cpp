#include "banking/UnCnab240.h"

#include "shared/UnCampoFixo.h"

namespace banking {

namespace {

QString c240TipoTitular(const ContaRemessa& c) { return c.tpTitular == QLatin1String("J") ? QStringLiteral("2") : QStringLiteral("1"); }

// The file header: the holder and its account, the bank, the date, time and
// number of the file, the layout's version.
Campos c240CabecalhoArquivo(const Banco240& b, const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return {
        {1, 3, '9', b.banco},
        {4, 4, '9', QStringLiteral("0000")},
        {8, 1, '9', QStringLiteral("0")},
        {9, 9, 'X', {}},
        {18, 1, '9', c240TipoTitular(c)},
        {19, 14, '9', c.cnpjTitular},
        {33, 20, 'X', {}},
        {53, 5, '9', c.agencia},
        {58, 1, '9', c.dvAgencia},
        {59, 12, '9', c.conta},
        {71, 1, '9', c.dvConta},
        {72, 1, 'X', {}},
        {73, 30, 'X', c.nmTitular.trimmed()},
        {103, 30, 'X', b.nomeBanco},
        {133, 10, 'X', {}},
        {143, 1, '9', QStringLiteral("1")},  // remittance
        {144, 8, '9', data240(cab.hoje)},
        {152, 6, '9', cab.agora.toString(QStringLiteral("HHmmss"))},
        {158, 6, '9', QString::number(cab.noArquivo)},
        {164, 3, '9', b.versaoArquivo},
        {167, 5, '9', QStringLiteral("00000")},
        {172, 69, 'X', {}},
    };
}

// The batch header of collection ("R", entry "01"): the holder and its
// account, no messages, the file number and date.
Campos c240CabecalhoLote(const Banco240& b, const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return {
        {1, 3, '9', b.banco},
        {4, 4, '9', QStringLiteral("0001")},
        {8, 1, '9', QStringLiteral("1")},
        {9, 1, 'X', QStringLiteral("R")},
        {10, 2, '9', QStringLiteral("01")},
        {12, 2, 'X', {}},
        {14, 3, '9', b.versaoLote},
        {17, 1, 'X', {}},
        {18, 1, '9', c240TipoTitular(c)},
        {19, 15, '9', c.cnpjTitular},
        {34, 20, 'X', {}},
        {54, 5, '9', c.agencia},
        {59, 1, '9', c.dvAgencia},
        {60, 12, '9', c.conta},
        {72, 1, '9', c.dvConta},
        {73, 1, 'X', {}},
        {74, 30, 'X', c.nmTitular.trimmed()},
        {104, 80, 'X', {}},
        {184, 8, '9', QString::number(cab.noArquivo)},
        {192, 8, '9', data240(cab.hoje)},
        {200, 8, '9', {}},
        {208, 33, 'X', {}},
    };
}

// Segment P from 018: the account, the title's document, due date, amount,
// kind, acceptance and issue, no discount, IOF or abatement, the title's id.
Campos c240SegmentoP(const ContaRemessa& c, const TituloRemessa& t)
{
    return {
        {18, 5, '9', c.agencia},
        {23, 1, '9', c.dvAgencia},
        {24, 12, '9', c.conta},
        {36, 1, '9', c.dvConta},
        {37, 1, 'X', {}},
        {63, 15, 'X', t.documento},
        {78, 8, '9', data240(t.vencto)},
        {86, 15, '9', centavos240(t.valor)},
        {101, 5, '9', {}},
        {106, 1, 'X', {}},
        {107, 2, '9', t.especie},
        {109, 1, 'X', t.identificacao},
        {110, 8, '9', data240(t.emissao)},
        {142, 54, '9', {}},
        {196, 25, 'X', QString::number(t.idFinanceiro)},
        {228, 2, '9', QStringLiteral("09")},
        {230, 10, '9', {}},
        {240, 1, 'X', {}},
    };
}

// Segment Q from 018: the payer (registration, name, street with ", n." and
// the number, neighbourhood, CEP in its two parts, city, state) and the
// drawer, the title's own company when it is not the account's holder.
Campos c240SegmentoQ(const ContaRemessa& c, const TituloRemessa& t)
{
    const auto [tipo, numero] = inscricao240(t.devedorCnpj);
    const QString cep = t.cep.trimmed();
    const bool proprio = t.idEmpresa == c.idTitular;
    return {
        {18, 1, '9', tipo},
        {19, 15, '9', numero},
        {34, 40, 'X', t.devedorNome.trimmed()},
        {74, 40, 'X', t.logradouro.trimmed().left(30) + QStringLiteral(", n.") + t.numero.trimmed().left(7)},
        {114, 15, 'X', t.bairro.trimmed()},
        {129, 5, '9', cep.left(5)},
        {134, 3, '9', cep.mid(5, 3)},
        {137, 15, 'X', t.cidade.trimmed()},
        {152, 2, 'X', t.uf.trimmed()},
        {154, 1, '9', proprio ? QStringLiteral("0") : inscricao240(t.empresaCnpj).first},
        {155, 15, '9', proprio ? QString() : t.empresaCnpj.trimmed()},
        {170, 40, 'X', proprio ? QString() : t.empresaNome.trimmed()},
        {210, 3, '9', QStringLiteral("000")},
        {213, 28, 'X', {}},
    };
}

// Segment R from 018: no second or third discount, the fine as a
// percentage from the due date, no debit account.
Campos c240SegmentoR(const ContaRemessa& c, const TituloRemessa& t)
{
    return {
        {18, 48, '9', {}},
        {66, 1, '9', QStringLiteral("2")},
        {67, 8, '9', data240(t.vencto)},
        {75, 15, '9', centavos240(c.poMulta)},
        {90, 110, 'X', {}},
        {200, 16, '9', {}},
        {216, 1, 'X', {}},
        {217, 12, '9', {}},
        {229, 2, 'X', {}},
        {231, 1, '9', {}},
        {232, 9, 'X', {}},
    };
}

QString c240Segmento(const Banco240& b, const ContaRemessa& c, const TituloRemessa& t, const Segmento240& s, int sequencia)
{
    const Campos padrao = s.letra == 'P'   ? c240SegmentoP(c, t)
                          : s.letra == 'Q' ? c240SegmentoQ(c, t)
                          : s.letra == 'R' ? c240SegmentoR(c, t)
                                           : Campos();
    Campos campos{
        {1, 3, '9', b.banco},
        {4, 4, '9', QStringLiteral("0001")},
        {8, 1, '9', QStringLiteral("3")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QString(QLatin1Char(s.letra))},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},  // entry of the title
    };
    const Campos resto = sobrepoe(padrao, s.campos);
    campos.insert(campos.end(), resto.begin(), resto.end());
    return registro240(campos);
}

// The batch trailer: its records, titles and total, nothing of the other
// collection kinds.
Campos c240TrailerLote(const Banco240& b, const Lote240& lote)
{
    return {
        {1, 3, '9', b.banco},
        {4, 4, '9', QStringLiteral("0001")},
        {8, 1, '9', QStringLiteral("5")},
        {9, 9, 'X', {}},
        {18, 6, '9', QString::number(lote.registrosLote())},
        {24, 6, '9', QString::number(lote.titulos)},
        {30, 17, '9', centavos240(lote.total)},
        {47, 69, '9', {}},
        {116, 125, 'X', {}},
    };
}

// The file trailer: one batch and the file's records.
Campos c240TrailerArquivo(const Banco240& b, const Lote240& lote)
{
    return {
        {1, 3, '9', b.banco},
        {4, 4, '9', QStringLiteral("9999")},
        {8, 1, '9', QStringLiteral("9")},
        {9, 9, 'X', {}},
        {18, 6, '9', QStringLiteral("000001")},
        {24, 6, '9', QString::number(lote.registrosArquivo())},
        {30, 6, '9', QStringLiteral("000000")},
        {36, 205, 'X', {}},
    };
}

template <typename F, typename... A>
Campos c240DoBanco(const F& f, const A&... a)
{
    return f ? f(a...) : Campos();
}

}  // namespace

QString registro240(std::vector<CampoFixo> campos)
{
    for (CampoFixo& c : campos)
        c.valor = shared::trimBlanksAndControls(c.valor);
    return textoArquivoBanco(montaRegistro(campos, 240));
}

std::pair<QString, QString> inscricao240(const QString& cnpjCpf)
{
    const QString n = cnpjCpf.trimmed();
    if (n.size() == 14)
        return {QStringLiteral("2"), n};
    if (n.size() == 11)
        return {QStringLiteral("1"), n};
    return {QStringLiteral("0"), QString()};
}

QString centavos240(platform::Decimal valor) { return QString::number(valor.toScaled(-2)); }

QString data240(const QDate& data) { return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString(); }

QString recusaTitulo240(const ContaRemessa& conta, const TituloRemessa& titulo, int tamanho, const QString& protesto)
{
    if (titulo.docCobranca.isEmpty())
        return QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso");
    if (titulo.docCobranca.size() != tamanho && conta.imprimeBoleto == QLatin1String("E"))
        return QStringLiteral("Nosso número fora do padrão");
    // The protest code has one position: a longer bank code would shift the record.
    if (protesto.size() != 1)
        return QStringLiteral("Código de protesto da instrução de cobrança fora do padrão");
    return {};
}

ArquivoRemessa remessa240(const Banco240& banco, const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                          const CabecalhoRemessa& cabecalho)
{
    ArquivoRemessa a;
    a.nome = nomeArquivoRemessa(cabecalho.hoje, cabecalho.noArquivo, QStringLiteral("REM"));
    a.log = cabecalhoLogRemessa(cabecalho);
    a.registros << registro240(sobrepoe(c240CabecalhoArquivo(banco, conta, cabecalho),
                                        c240DoBanco(banco.cabecalhoArquivo, conta, cabecalho)))
                << registro240(
                       sobrepoe(c240CabecalhoLote(banco, conta, cabecalho), c240DoBanco(banco.cabecalhoLote, conta, cabecalho)));
    Lote240 lote;
    for (const TituloRemessa& t : titulos) {
        ++a.lidos;
        if (const QString recusa = banco.recusa(conta, t); !recusa.isEmpty()) {
            a.log << linhaLogRemessa(recusa, t, t.docCobranca);
            continue;
        }
        for (const Segmento240& s : banco.segmentos(conta, t))
            a.registros << c240Segmento(banco, conta, t, s, ++lote.segmentos);
        ++lote.titulos;
        lote.total += banco.valorLote ? banco.valorLote(t) : t.valor;
        a.log << linhaLogRemessa(QStringLiteral("Documento incluido na remessa"), t, t.docCobranca);
        a.aceitos.push_back(t.idFinanceiro);
        a.total += t.valor;
    }
    a.log << fechamentoLogRemessa(static_cast<int>(a.aceitos.size()), a.total, banco.fechamento);
    a.registros << registro240(sobrepoe(c240TrailerLote(banco, lote), c240DoBanco(banco.trailerLote, lote)))
                << registro240(sobrepoe(c240TrailerArquivo(banco, lote), c240DoBanco(banco.trailerArquivo, lote)));
    return a;
}

QString instrucoesUmaLinha(const QString& texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

}  // namespace banking
