#include "commercial/UnDuplicataMatricial.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnTextosImpressao.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnDatas.h"
#include "shared/UnExtenso.h"
#include "shared/UnTexto.h"
#include "shared/UnWeb.h"

namespace commercial {

using platform::Decimal;
using platform::db::Rows;
namespace impressora = platform::printer;

namespace {

const QByteArray kDupFimLinha("\r\n");

// The bytes of one form, written piece by piece.
class FormularioDup {
public:
    void texto(const QString& t) { bytes_ += TextoImpressora(t); }
    void brancos(int n) { bytes_ += QByteArray(n > 0 ? n : 0, ' '); }
    void codigos(const QByteArray& c) { bytes_ += c; }
    void fim() { bytes_ += kDupFimLinha; }
    void vazias(int n)
    {
        for (int i = 0; i < n; ++i)
            fim();
    }
    void umBranco(int n)
    {
        for (int i = 0; i < n; ++i) {
            bytes_ += ' ';
            fim();
        }
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

QString dupEsq(const QString& t, int n) { return AlinhaTextoEsquerda(t, n); }
QString dupDir(const QString& t, int n) { return AlinhaTextoDireita(t, n); }
// A piece marked to print without accents.
QString dupEsqSemAcento(const QString& t, int n) { return RemoveAcentos(AlinhaTextoEsquerda(t, n)); }
QString dupDirSemAcento(const QString& t, int n) { return RemoveAcentos(AlinhaTextoDireita(t, n)); }

QString dupData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }
QString dupValor(const std::optional<Decimal>& v) { return v ? ValorDuplicata(*v) : QString(); }
QString dupNumero(const DadosDuplicata& d) { return d.numero ? d.numero->trimmed() : QString(); }
QString dupRepete(const QString& t, int vezes) { return vezes > 0 ? t.repeated(vezes) : QString(); }

// Half away from zero of x / 2.
int dupMetade(int x) { return x >= 0 ? (x + 1) / 2 : -((-x + 1) / 2); }

// The address of models 1 to 4: street, ", n. " number, " - " complement,
// " - " district, each only when given.
QString dupEnderecoRecibo(const DadosDuplicata& d)
{
    QString t = d.logradouro;
    if (!d.numeroEndereco.trimmed().isEmpty())
        t += QStringLiteral(", n. ") + d.numeroEndereco;
    if (!d.complemento.trimmed().isEmpty())
        t += QStringLiteral(" - ") + d.complemento;
    if (!d.bairro.trimmed().isEmpty())
        t += QStringLiteral(" - ") + d.bairro;
    return t;
}

// The payer's address of models 5 and 6.
QString dupEnderecoSacado(const DadosDuplicata& d)
{
    QString t = d.logradouro;
    if (!d.numeroEndereco.trimmed().isEmpty())
        t += QStringLiteral(", ") + d.numeroEndereco;
    if (!d.complemento.trimmed().isEmpty())
        t += QStringLiteral(" - ") + d.complemento;
    return t;
}

QString dupCepRecibo(const QString& cep)
{
    return cep.trimmed().isEmpty() ? QString() : cep.mid(0, 5) + QLatin1Char('-') + cep.mid(5, 3);
}
QString dupCepSacado(const QString& cep) { return cep.mid(0, 5) + QLatin1Char('-') + cep.mid(5, 3); }

// The common start: reset, one blank, the line spacing, then the top
// margin (bare line ends, or one blank before each).
void dupInicio(FormularioDup& f, const DadosDuplicata& d, const QByteArray& espacamento, bool margemComBranco)
{
    f.codigos(d.codigos.reset);
    f.brancos(1);
    f.codigos(espacamento);
    if (margemComBranco)
        f.umBranco(d.margemSuperior);
    else
        f.vazias(d.margemSuperior);
}

// The value line of models 1, 3 and 4: pieces of a null field are left out;
// the line end goes with the due date.
void dupLinhaValor(FormularioDup& f, const DadosDuplicata& d, int recuo, int antesVencimento)
{
    const QString numero = dupNumero(d);
    f.brancos(recuo);
    if (d.numero)
        f.texto(numero);
    f.brancos(1);
    if (d.valor)
        f.texto(dupDir(ValorDuplicata(*d.valor), 13));
    f.brancos(5);
    if (d.numero)
        f.texto(dupEsq(numero, 6));
    f.brancos(antesVencimento);
    if (d.vencimento.isValid()) {
        f.texto(dupData(d.vencimento));
        f.fim();
    }
}

QString dupExtenso(const DadosDuplicata& d) { return d.valor ? ValorPorExtenso(*d.valor) : QString(); }

QString dupDocumento(const DadosDuplicata& d) { return NumeroDocumentoDuplicata(d.nrNotaFiscal.value_or(0)); }

void dupCanhoto(FormularioDup& f, const DadosDuplicata& d)
{
    f.brancos(3);
    f.fim();
    f.brancos(5);
    f.texto(dupDocumento(d));
    f.texto(dupDir(dupValor(d.valor), 13));
    f.fim();
}

// Models 1 and 3 differ only in their indents and what follows the words.
QByteArray dupModelo1ou3(const DadosDuplicata& d, bool modelo1)
{
    FormularioDup f;
    const int r = modelo1 ? 32 : 12;
    dupInicio(f, d, d.codigos.lpi6, false);
    f.vazias(4);
    f.brancos(50);
    f.texto(dupData(d.emissao));
    f.fim();
    f.vazias(4);
    dupLinhaValor(f, d, 27, 1);
    f.umBranco(1);
    f.brancos(modelo1 ? 64 : 54);
    f.texto(dupEsqSemAcento(QStringLiteral("Cod: ") + d.cdPessoa, 15));
    f.fim();
    f.brancos(modelo1 ? 58 : 48);
    f.texto(QStringLiteral("Fone: ") + dupEsq(d.fone, 14));
    f.fim();
    f.brancos(r);
    f.texto(dupEsqSemAcento(d.nmPessoa, 47));
    f.fim();
    f.brancos(r);
    f.texto(dupEsqSemAcento(dupEnderecoRecibo(d), 47));
    f.fim();
    f.brancos(r);
    f.texto(dupEsqSemAcento(d.cidade, 32) + dupEsq(d.uf, 2));
    f.brancos(4);
    f.texto(dupEsq(dupCepRecibo(d.cep), 9));
    f.brancos(1);
    f.fim();
    f.brancos(r);
    f.texto(dupEsqSemAcento(d.cidade, 29));
    f.fim();
    f.brancos(r);
    f.texto(dupEsq(FormataCNPJCPF(d.cnpjCpf), 18));
    f.brancos(11);
    f.texto(dupEsq(d.ieRg, 15));
    f.fim();
    f.vazias(1);
    f.codigos(ExtensoDuplicata(dupExtenso(d), r, modelo1 ? 46 : 56, d.codigos.cpi10));
    if (modelo1)
        f.vazias(10);
    dupCanhoto(f, d);
    f.vazias(9);
    return f.bytes();
}

QByteArray dupModelo2(const DadosDuplicata& d)
{
    FormularioDup f;
    dupInicio(f, d, d.codigos.lpi8, false);
    f.vazias(7);
    f.brancos(53);
    if (d.emissao.isValid()) {
        f.texto(d.emissao.toString(QStringLiteral("dd")));
        f.brancos(3);
        f.texto(d.emissao.toString(QStringLiteral("MM")));
        f.brancos(2);
        f.texto(d.emissao.toString(QStringLiteral("yy")));
    } else {
        f.brancos(3 + 2);
    }
    f.fim();
    f.vazias(5);
    const QString numero = dupNumero(d);
    if (d.valor)
        f.texto(dupDir(ValorDuplicata(*d.valor), 11));
    f.brancos(3);
    if (d.numero)
        f.texto(dupEsq(numero, 7));
    f.brancos(2);
    if (d.valor)
        f.texto(dupDir(ValorDuplicata(*d.valor), 10));
    f.brancos(4);
    if (d.numero)
        f.texto(dupEsq(numero, 7));
    f.brancos(6);
    if (d.vencimento.isValid()) {
        f.texto(dupData(d.vencimento));
        f.fim();
    }
    f.umBranco(5);
    f.brancos(20);
    f.texto(dupEsqSemAcento(d.nmPessoa, 47));
    f.fim();
    f.umBranco(1);
    f.brancos(15);
    f.texto(dupEsqSemAcento(dupEnderecoRecibo(d), 45));
    f.brancos(4);
    f.texto(dupEsq(dupCepRecibo(d.cep), 9));
    f.brancos(1);
    f.fim();
    f.umBranco(1);
    f.brancos(15);
    f.texto(dupEsqSemAcento(d.cidade, 32));
    f.brancos(3);
    f.texto(dupEsq(d.uf, 2));
    f.brancos(1);
    f.fim();
    f.umBranco(1);
    f.brancos(21);
    f.texto(dupEsqSemAcento(d.cidade, 29));
    f.fim();
    f.umBranco(1);
    f.brancos(19);
    f.texto(dupEsq(FormataCNPJCPF(d.cnpjCpf), 18));
    f.brancos(15);
    f.texto(dupEsq(d.ieRg, 15));
    f.fim();
    f.vazias(2);
    f.codigos(ExtensoDuplicata(dupExtenso(d), 17, 51, d.codigos.cpi10));
    f.vazias(10);
    return f.bytes();
}

QByteArray dupModelo4(const DadosDuplicata& d)
{
    FormularioDup f;
    dupInicio(f, d, d.codigos.lpi6, true);
    f.umBranco(7);
    f.brancos(42);
    f.texto(dupData(d.emissao));
    f.fim();
    f.vazias(3);
    dupLinhaValor(f, d, 8, 4);
    f.umBranco(4);
    f.brancos(13);
    f.texto(dupEsqSemAcento(d.nmPessoa, 47));
    f.fim();
    f.brancos(11);
    f.texto(dupEsqSemAcento(dupEnderecoRecibo(d), 47));
    f.fim();
    f.umBranco(1);
    f.brancos(12);
    f.texto(dupEsqSemAcento(d.cidade, 32));
    f.brancos(1);
    f.texto(dupEsq(d.uf, 2));
    f.brancos(1);
    f.fim();
    f.brancos(12);
    f.texto(dupEsqSemAcento(d.cidade, 29));
    f.fim();
    f.brancos(13);
    f.texto(dupEsq(FormataCNPJCPF(d.cnpjCpf), 18));
    f.brancos(15);
    f.texto(dupEsq(d.ieRg, 15));
    f.fim();
    f.vazias(1);
    f.codigos(ExtensoDuplicata(dupExtenso(d), 14, 56, d.codigos.cpi10));
    f.brancos(4);
    f.fim();
    f.codigos(QByteArray(1, '\x0c'));
    f.fim();
    return f.bytes();
}

// The part models 5 and 6 share from the value line's end to the payer:
// the instruction between the 17-cpi and the 10-cpi codes.
void dupInstrucao(FormularioDup& f, const DadosDuplicata& d)
{
    f.umBranco(1);
    f.codigos(d.codigos.cpi17);
    f.fim();
    if (d.instrucao) {
        f.brancos(38);
        f.texto(dupEsqSemAcento(*d.instrucao, 70));
    } else {
        f.umBranco(1);
    }
    f.codigos(d.codigos.cpi10);
    f.fim();
    f.umBranco(1);
}

// The words in 17 cpi: E followed by the "X-" filling, cut into two lines.
void dupExtensoCondensado(FormularioDup& f, const DadosDuplicata& d, int recuo, int largura)
{
    f.codigos(d.codigos.cpi17);
    f.fim();
    for (const QString& linha : LinhasExtensoCondensado(dupExtenso(d), recuo, largura)) {
        f.texto(linha);
        f.fim();
    }
    f.codigos(d.codigos.cpi10);
    f.fim();
}

QString dupNota(const DadosDuplicata& d) { return d.nrNotaFiscal ? QString::number(*d.nrNotaFiscal) : QString(); }

QByteArray dupModelo5(const DadosDuplicata& d)
{
    FormularioDup f;
    dupInicio(f, d, d.codigos.lpi8, true);
    f.codigos(d.codigos.cpi10);
    f.fim();
    f.brancos(18);
    f.texto(dupEsqSemAcento(d.emitenteEndereco, 32));
    f.fim();
    f.brancos(18);
    f.texto(dupEsqSemAcento(d.emitenteCidade, 32));
    f.fim();
    f.brancos(18);
    f.texto(dupEsqSemAcento(QStringLiteral("FONE: ") + d.emitenteFone, 18));
    f.brancos(6);
    f.texto(dupEsqSemAcento(QStringLiteral("FAX: ") + d.emitenteFax, 18));
    f.fim();
    f.umBranco(1);
    f.texto(dupEsqSemAcento(QStringLiteral("   E-MAIL: ") + d.emitenteEmail, 45));
    f.brancos(4);
    f.texto(dupEsqSemAcento(d.emitenteCnpj, 18));
    f.fim();
    f.texto(dupEsqSemAcento(QStringLiteral("   SITE: ") + d.emitenteSite, 45));
    f.fim();
    f.brancos(49);
    f.texto(dupEsqSemAcento(d.emitenteIe, 16));
    f.brancos(6);
    f.texto(dupEsqSemAcento(dupData(d.emissaoParcela), 10));
    f.fim();
    f.umBranco(5);
    f.brancos(18);
    f.texto(dupEsqSemAcento(dupNota(d), 8));
    f.brancos(3);
    f.texto(dupDirSemAcento(dupValor(d.valor), 9));
    f.brancos(4);
    f.texto(dupEsqSemAcento(dupNumero(d), 8));
    f.brancos(1);
    f.texto(dupEsqSemAcento(dupData(d.vencimento), 8));
    f.fim();
    dupInstrucao(f, d);
    f.brancos(17);
    f.texto(QStringLiteral("CODIGO: ") + dupEsqSemAcento(d.cdPessoa, 14));
    f.brancos(3);
    f.texto(QStringLiteral("FONE: ") + dupEsqSemAcento(d.fone, 20));
    f.brancos(1);
    f.fim();
    f.umBranco(2);
    f.brancos(16);
    f.texto(dupEsqSemAcento(d.nmPessoa, 60));
    f.fim();
    f.brancos(16);
    f.texto(dupEsqSemAcento(dupEnderecoSacado(d), 60));
    f.fim();
    f.brancos(16);
    f.texto(dupEsqSemAcento(d.cidade + QLatin1Char('-') + d.uf, 60));
    f.fim();
    f.brancos(16);
    f.texto(dupEsqSemAcento(d.cidadePraca + QLatin1Char('-') + d.ufPraca, 35));
    f.brancos(6);
    f.texto(dupEsqSemAcento(dupCepSacado(d.cep), 10));
    f.fim();
    f.brancos(16);
    f.texto(dupEsqSemAcento(FormataCNPJCPF(d.cnpjCpf), 20));
    f.brancos(16);
    f.texto(dupEsqSemAcento(d.ieRg, 15));
    f.fim();
    dupExtensoCondensado(f, d, 29, 105);
    f.umBranco(14);
    return f.bytes();
}

QByteArray dupModelo6(const DadosDuplicata& d)
{
    FormularioDup f;
    dupInicio(f, d, d.codigos.lpi6, true);
    f.codigos(d.codigos.cpi10);
    f.fim();
    for (int i = 0; i < 4; ++i) {
        f.brancos(46);
        f.fim();
    }
    f.umBranco(3);
    const QDate e = d.emissaoParcela;
    f.brancos(57);
    f.texto(dupEsqSemAcento(e.isValid() ? e.toString(QStringLiteral("dd")) : QString(), 2));
    f.brancos(2);
    f.texto(dupEsqSemAcento(e.isValid() ? NomeMes(QString::number(e.month())) : QString(), 10));
    f.brancos(2);
    f.texto(dupEsqSemAcento(e.isValid() ? e.toString(QStringLiteral("yyyy")) : QString(), 4));
    f.fim();
    f.umBranco(3);
    f.brancos(10);
    f.texto(dupEsqSemAcento(dupNota(d), 8));
    f.brancos(6);
    f.texto(dupDirSemAcento(dupValor(d.valor), 11));
    f.brancos(3);
    f.texto(dupEsqSemAcento(dupNumero(d), 8));
    f.brancos(5);
    f.texto(dupEsqSemAcento(dupData(d.vencimento), 10));
    f.fim();
    dupInstrucao(f, d);
    f.brancos(20);
    f.texto(dupEsqSemAcento(d.nmPessoa, 50));
    f.fim();
    f.brancos(20);
    f.texto(dupEsqSemAcento(dupEnderecoSacado(d), 50));
    f.fim();
    f.umBranco(1);
    f.brancos(20);
    f.texto(dupEsqSemAcento(d.cidade, 30));
    f.brancos(6);
    f.texto(dupEsqSemAcento(d.uf, 2));
    f.brancos(11);
    f.texto(dupEsqSemAcento(dupCepSacado(d.cep), 10));
    f.fim();
    f.brancos(20);
    f.texto(dupEsqSemAcento(d.cidadePraca + QLatin1Char('-') + d.ufPraca, 30));
    f.brancos(1);
    f.fim();
    f.brancos(20);
    f.texto(dupEsqSemAcento(FormataCNPJCPF(d.cnpjCpf), 20));
    f.brancos(20);
    f.texto(dupEsqSemAcento(d.ieRg, 15));
    f.fim();
    dupExtensoCondensado(f, d, 30, 100);
    f.umBranco(1);
    f.codigos(QByteArray(1, '\x0c'));
    f.fim();
    return f.bytes();
}

}  // namespace

QByteArray TextoImpressora(const QString& texto)
{
    // Windows-1252 where it differs from Latin-1 (0x80 to 0x9F).
    static const char16_t especiais[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F)
            r += ' ';
        else if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            r += char(u);
        else {
            char b = '?';
            for (int i = 0; i < 32; ++i)
                if (especiais[i] != 0 && especiais[i] == u)
                    b = char(0x80 + i);
            r += b;
        }
    }
    return r;
}

QString ValorDuplicata(Decimal valor) { return platform::formatFloat(valor, QStringLiteral("###,##0.00")); }

QString NumeroDocumentoDuplicata(qint64 numero)
{
    const QString t = platform::formatFloat(Decimal::fromInt64(numero), QStringLiteral("000000"));
    return t.mid(0, 3) + QLatin1Char('.') + t.mid(3, 3);
}

QByteArray ExtensoDuplicata(const QString& extenso, int recuo, int largura, const QByteArray& cpi10)
{
    const int l = int(extenso.size());
    const QString x = QStringLiteral("X-");
    QString t = QString(recuo, QLatin1Char(' '));
    if (l > largura)
        t += extenso.left(largura);
    else
        t += extenso + QLatin1Char(' ') + dupRepete(x, dupMetade(largura - 1 - l));
    QByteArray r = TextoImpressora(t) + kDupFimLinha;
    t = QString(recuo, QLatin1Char(' '));
    if (l > largura) {
        t += extenso.mid(largura) + dupRepete(x, dupMetade(largura - 1 - (l - largura)));
        r += TextoImpressora(t) + kDupFimLinha;
    } else {
        t += dupRepete(x, 20);
        r += TextoImpressora(t);
    }
    r += cpi10 + kDupFimLinha;
    return r;
}

QStringList LinhasExtensoCondensado(const QString& extenso, int recuo, int largura)
{
    const QString e = extenso + dupRepete(QStringLiteral("X-"), largura);
    const QString b(recuo, QLatin1Char(' '));
    return {b + e.mid(0, largura), b + e.mid(largura, largura)};
}

QString InstrucaoComDias(const QString& texto, const QString& dias)
{
    const QString marca = QStringLiteral("<qt_dias>");
    const qsizetype i = texto.indexOf(marca);
    if (i < 0)
        return texto;
    return texto.left(i) + QLatin1Char(' ') + dias + QLatin1Char(' ') + texto.mid(i + marca.size());
}

QByteArray MontaDuplicata(int modelo, const DadosDuplicata& d)
{
    switch (modelo) {
    case 1:
        return dupModelo1ou3(d, true);
    case 2:
        return dupModelo2(d);
    case 3:
        return dupModelo1ou3(d, false);
    case 4:
        return dupModelo4(d);
    case 5:
        return dupModelo5(d);
    case 6:
        return dupModelo6(d);
    default:
        return QByteArray();
    }
}

QString NomePortaDuplicata(const QString& texto)
{
    const qsizetype lpt = texto.indexOf(QLatin1String("LPT"));
    if (lpt >= 0)
        return texto.mid(lpt, 4);
    const qsizetype rede = texto.indexOf(QLatin1String("\\\\"));
    if (rede >= 0)
        return texto.mid(rede);
    return texto;
}

impressora::DestinoBruto DestinoDaPorta(const QString& porta)
{
    const QString procurada = porta.trimmed();
    if (procurada.isEmpty())
        return {};
    for (int n = 1; n <= 32; ++n) {
        const QString nome = shared::settingValue(QStringLiteral("ImpressorasMatriciais/Porta%1").arg(n));
        if (nome.isEmpty() || nome.compare(procurada, Qt::CaseInsensitive) != 0)
            continue;
        return impressora::interpretaDestino(
            shared::settingValue(QStringLiteral("ImpressorasMatriciais/Destino%1").arg(n)));
    }
    return {};
}

// --- the print -----------------------------------------------------------------------------

namespace {

[[noreturn]] void dupRecusa(const QString& texto) { platform::ui::refuse(texto, platform::ui::Icon::Error); }

QByteArray dupCodigo(const platform::db::Field& f)
{
    try {
        return ConverteCodigosImpressora(f.asString()).toLatin1();
    } catch (const platform::ConversionError& e) {
        dupRecusa(QString::fromStdString(e.what()));
    }
}

struct ModeloDup {
    QString porta, codigo;
    CodigosDuplicata codigos;
};

ModeloDup dupLeModelo(int idNatOperacao)
{
    ModeloDup m;
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select fmd.nm_impressora, fmd.cd_modelo_dup, fi.cd_reset, fi.cd_10cpi, "
                                           "fi.cd_17cpi, fi.cd_20cpi, fi.cd_6lpi, fi.cd_8lpi from tab_nat_operacao nat "
                                           "left join fix_modelo_dup fmd on (fmd.id_modelo_dup = nat.id_modelo_dup) "
                                           "left join fix_impressora fi on (fi.id_impressora = fmd.id_impressora) "
                                           "where nat.id_nat_operacao = :nat"),
                            {{"nat", idNatOperacao}});
    if (l.eof())
        return m;
    m.porta = l[0].asString();
    m.codigo = l[1].asString();
    m.codigos.reset = dupCodigo(l[2]);
    m.codigos.cpi10 = dupCodigo(l[3]);
    m.codigos.cpi17 = dupCodigo(l[4]);
    m.codigos.cpi20 = dupCodigo(l[5]);
    m.codigos.lpi6 = dupCodigo(l[6]);
    m.codigos.lpi8 = dupCodigo(l[7]);
    return m;
}

QString dupPrimeiroFone(int idPessoa, const char* marca, const char* coluna)
{
    return scalarOr<QString>(transacaoTelas(),
                             QStringLiteral("select first 1 ccp.%1 from cad_contato_pessoa ccp where ccp.id_pessoa = "
                                            ":pessoa and ccp.%2 = 'S' order by ccp.id_contato_pessoa")
                                 .arg(QLatin1String(coluna), QLatin1String(marca)),
                             {{"pessoa", idPessoa}}, QString());
}

void dupLeParcela(DadosDuplicata& d, int idNfComercio, const QString& parcela, int& idPagador, int& idInstrucao,
                  QString& dias)
{
    static const QString colunas =
        QStringLiteral("select first 1 mf.no_documento, mf.vl_documento, mf.dt_vencto, mf.dt_emissao, mf.id_pessoa, "
                       "mf.id_edi_instrucoes_cobranca_1, mf.no_edi_dias_instrucao_1 from mov_financeiro mf where "
                       "mf.id_nf_comercio = :id ");
    Rows l = firstRow(transacaoTelas(), colunas + QStringLiteral("and mf.no_documento = :parcela"),
                      {{"id", idNfComercio}, {"parcela", parcela}});
    if (l.eof())
        l = firstRow(transacaoTelas(), colunas + QStringLiteral("order by mf.no_documento"), {{"id", idNfComercio}});
    if (l.eof())
        return;
    if (!l[0].isNull())
        d.numero = l[0].asString();
    if (!l[1].isNull())
        d.valor = l[1].asDecimal();
    d.vencimento = l[2].isNull() ? QDate() : l[2].asDate();
    d.emissaoParcela = l[3].isNull() ? QDate() : l[3].asDate();
    idPagador = l[4].asInteger();
    idInstrucao = l[5].isNull() ? 0 : l[5].asInteger();
    dias = l[6].asString();
}

// Models 1 to 4: the recipient, its address (the billing one chosen on the
// operation for 1 and 2, its first collection address for 3 and 4).
void dupLeDestinatario(DadosDuplicata& d, int modelo, int idDestinatario, int idEndFaturamento)
{
    if (idDestinatario != 0) {
        const Rows p = firstRow(transacaoTelas(),
                                QStringLiteral("select p.nm_pessoa, p.cd_pessoa, p.no_cnpj_cpf from cad_pessoa p where "
                                               "p.id_pessoa = :pessoa"),
                                {{"pessoa", idDestinatario}});
        if (!p.eof()) {
            d.nmPessoa = p[0].asString();
            d.cdPessoa = p[1].asString();
            d.cnpjCpf = p[2].asString();
        }
    }
    static const QString colunas =
        QStringLiteral("select first 1 e.nm_logradouro, e.ds_numero, e.nm_bairro, e.no_cep, e.ds_complemento, "
                       "p.no_ie_rg, c.nm_cidade, c.sg_estado from cad_end_pessoa e inner join cad_pessoa p on "
                       "(p.id_pessoa = e.id_pessoa) left join tab_cidade c on (c.id_cidade = e.id_cidade) where ");
    const Rows e = modelo <= 2
                       ? firstRow(transacaoTelas(), colunas + QStringLiteral("e.id_end_pessoa = :endereco"),
                                  {{"endereco", idEndFaturamento}})
                       : firstRow(transacaoTelas(),
                                  colunas + QStringLiteral("e.id_pessoa = :pessoa and e.st_cobranca = 'S' order by "
                                                           "e.id_end_pessoa"),
                                  {{"pessoa", idDestinatario}});
    if (e.eof())
        dupRecusa(QStringLiteral("Informe o Endereço de Cobrança do Cliente!"));
    d.logradouro = e[0].asString();
    d.numeroEndereco = e[1].asString();
    d.bairro = e[2].asString();
    d.cep = e[3].asString();
    d.complemento = e[4].asString();
    d.ieRg = e[5].asString();
    d.cidade = e[6].asString();
    d.uf = e[7].asString();
    if (modelo == 1 || modelo == 3)
        d.fone = dupPrimeiroFone(idDestinatario, "st_fone_principal", "no_fone");
}

// Models 5 and 6: the installment's payer with its first collection address
// and that address's place of payment.
void dupLePagador(DadosDuplicata& d, int modelo, int idPagador)
{
    const Rows p = firstRow(transacaoTelas(),
                            QStringLiteral("select p.nm_pessoa, p.cd_pessoa, p.no_cnpj_cpf, p.no_ie_rg, e.nm_logradouro, "
                                           "e.ds_numero, e.ds_complemento, e.no_cep, c.nm_cidade, c.sg_estado, "
                                           "pc.nm_cidade, pc.sg_estado from cad_pessoa p left join cad_end_pessoa e on "
                                           "(e.id_pessoa = p.id_pessoa and e.st_cobranca = 'S') left join tab_cidade c on "
                                           "(c.id_cidade = e.id_cidade) left join tab_cidade pc on (pc.id_cidade = "
                                           "e.id_praca_pagto) where p.id_pessoa = :pessoa order by e.id_end_pessoa"),
                            {{"pessoa", idPagador}});
    if (!p.eof()) {
        d.nmPessoa = p[0].asString();
        d.cdPessoa = p[1].asString();
        d.cnpjCpf = p[2].asString();
        d.ieRg = p[3].asString();
        d.logradouro = p[4].asString();
        d.numeroEndereco = p[5].asString();
        d.complemento = p[6].asString();
        d.cep = p[7].asString();
        d.cidade = p[8].asString();
        d.uf = p[9].asString();
        d.cidadePraca = p[10].asString();
        d.ufPraca = p[11].asString();
    }
    if (modelo == 5)
        d.fone = dupPrimeiroFone(idPagador, "st_fone_principal", "no_fone");
}

void dupLeEmitente(DadosDuplicata& d, int idEmpresa)
{
    const Rows e = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, "
                                           "e.no_cep, c.nm_cidade, c.sg_estado from cad_end_pessoa e left join tab_cidade "
                                           "c on (c.id_cidade = e.id_cidade) where e.id_pessoa = :empresa and "
                                           "e.st_fatura = 'S' order by e.id_end_pessoa"),
                            {{"empresa", idEmpresa}});
    if (!e.eof()) {
        QString t = e[0].asString() + QLatin1Char(' ') + e[1].asString();
        if (!e[2].asString().trimmed().isEmpty())
            t += QStringLiteral(", ") + e[2].asString();
        if (!e[3].asString().trimmed().isEmpty())
            t += QStringLiteral(" - ") + e[3].asString();
        d.emitenteEndereco = t;
        const QString cep = e[4].asString();
        QString c;
        if (!cep.trimmed().isEmpty())
            c = cep.mid(0, 5) + QLatin1Char('-') + cep.mid(5, 3);
        d.emitenteCidade = c + QStringLiteral(" - ") + e[5].asString() + QLatin1Char('-') + e[6].asString();
    }
    d.emitenteFone = dupPrimeiroFone(idEmpresa, "st_fone_principal", "no_fone");
    d.emitenteEmail = dupPrimeiroFone(idEmpresa, "st_fone_principal", "nm_e_mail");
    d.emitenteFax = dupPrimeiroFone(idEmpresa, "st_fax_principal", "no_fone");
    const Rows p = firstRow(transacaoTelas(),
                            QStringLiteral("select p.nm_web_site, p.no_ie_rg, p.no_cnpj_cpf from cad_pessoa p where "
                                           "p.id_pessoa = :empresa"),
                            {{"empresa", idEmpresa}});
    if (!p.eof()) {
        d.emitenteSite = p[0].asString();
        d.emitenteIe = p[1].asString();
        d.emitenteCnpj = p[2].asString();
    }
}

}  // namespace

bool ImprimeDuplicataMatricial(int modelo, int idNfComercio, int idNatOperacao, const QString& parcela)
{
    if (modelo < 1 || modelo > 6)
        return false;
    const ModeloDup m = dupLeModelo(idNatOperacao);
    if (m.porta.trimmed().isEmpty())
        dupRecusa(QStringLiteral("Não foi encontrado nenhuma impressora para este modelo de documento."));
    QString porta = NomePortaDuplicata(m.porta);
    impressora::DestinoBruto destino = DestinoDaPorta(porta);
    const bool usavel = impressora::destinoDisponivel(destino);

    const Rows doc = firstRow(transacaoTelas(),
                              QStringLiteral("select nf.id_destinatario_remetente, nf.id_end_faturamento, nf.dt_emissao, "
                                             "nf.nr_nota_fiscal, nf.id_empresa from mov_nf_comercio nf where "
                                             "nf.id_nf_comercio = :id"),
                              {{"id", idNfComercio}});
    const int idDestinatario = doc.eof() ? 0 : doc[0].asInteger();
    DadosDuplicata d;
    d.codigos = m.codigos;
    if (!doc.eof()) {
        d.emissao = doc[2].isNull() ? QDate() : doc[2].asDate();
        if (!doc[3].isNull())
            d.nrNotaFiscal = doc[3].asInt64();
    }
    if (modelo <= 4) {
        dupLeDestinatario(d, modelo, idDestinatario, doc.eof() ? 0 : doc[1].asInteger());
    } else if (!exists(transacaoTelas(),
                       QStringLiteral("select 1 from cad_end_pessoa e where e.id_pessoa = :pessoa and e.st_cobranca = "
                                      "'S'"),
                       {{"pessoa", idDestinatario}})) {
        dupRecusa(QStringLiteral("Informe o Endereço de Cobrança do Cliente!"));
    }
    if (!usavel) {
        porta = QStringLiteral("LPT1");
        destino = DestinoDaPorta(porta);
    }
    d.margemSuperior = std::max(0, scalarOr<int>(transacaoTelas(),
                                                 QStringLiteral("select first 1 fmd.vl_margem_superior from "
                                                                "fix_modelo_dup fmd where fmd.cd_modelo_dup = :codigo "
                                                                "order by fmd.ds_modelo_dup"),
                                                 {{"codigo", m.codigo}}, 0));
    int idPagador = 0, idInstrucao = 0;
    QString dias;
    dupLeParcela(d, idNfComercio, parcela, idPagador, idInstrucao, dias);
    if (modelo >= 5) {
        dupLePagador(d, modelo, idPagador);
        if (modelo == 5)
            dupLeEmitente(d, doc.eof() ? 0 : doc[4].asInteger());
        if (idInstrucao != 0) {
            const QString texto = scalarOr<QString>(transacaoTelas(),
                                                    QStringLiteral("select fic.ds_edi_instrucoes_cobranca from "
                                                                   "fix_edi_instrucoes_cobranca fic where "
                                                                   "fic.id_edi_instrucoes_cobranca = :instrucao"),
                                                    {{"instrucao", idInstrucao}}, QString());
            d.instrucao = InstrucaoComDias(texto, dias);
        }
    }
    const QByteArray bytes = MontaDuplicata(modelo, d);
    try {
        impressora::enviaBruto(destino, bytes);
    } catch (const impressora::ErroSaidaBruta& e) {
        platform::ui::messageBox(QStringLiteral("A duplicata não foi impressa na porta ") + porta + QStringLiteral(": ")
                                     + QString::fromStdString(e.what())
                                     + QStringLiteral(". Verifique a saída configurada para esta porta "
                                                      "(ImpressorasMatriciais)."),
                                 platform::ui::Icon::Error);
        return false;
    }
    return true;
}

void InstalaDuplicataMatricial() { imprimeDuplicataMatricial() = ImprimeDuplicataMatricial; }

}  // namespace commercial
